#pragma once
// A combo box with the semantics the form relies on:
// - filled from code it stays at index -1 (no selection, no handler) until an
//   index is set; Qt would select item 0 on the first insert;
// - setting the index from code runs the change handler when the index changes
//   (as a user's choice does); the handler receives the box as its sender.

#include <QComboBox>
#include <functional>

namespace kit {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    std::function<void(QObject* sender)> OnChange;

    int ItemIndex() const { return currentIndex(); }
    // Runs OnChange when the index changes. An index outside the items is -1.
    void SetItemIndex(int index);
    // Appends without changing the selection.
    void AddItem(const QString& text);
    // The same for many items at once, as a long list is filled.
    void AddItems(const QStringList& texts);
    void ClearItems();
    int Count() const { return count(); }
    int Tag = 0;

protected:
    // The chosen item's text is cut with an ellipsis where the box ends,
    // however long the text is.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kit
