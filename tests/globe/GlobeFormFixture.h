#pragma once
// The main window made and given its first showing, with the globe's flight
// animations on the manual clock, and mouse events sent to the 3D view as the
// platform delivers them.

#include "tests/app/FormFixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

class GlobeForm : public AnimatedFormTest {
protected:
    void SetUp() override {
        AnimatedFormTest::SetUp();
        if (IsSkipped())
            return;
        make();
        activate();
    }
    kvl::GlobeScene& g() { return *form->Globe; }
    double z() { return form->CameraDistance(); }
    void mouse(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, p, form->Viewport3D1->mapToGlobal(p), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(form->Viewport3D1, &e);
    }
    void drag(QPointF from, QPointF to) {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void wheel(QPointF p, int delta) {
        QWheelEvent e(p, form->Viewport3D1->mapToGlobal(p), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(form->Viewport3D1, &e);
    }
    // A point of the view that no painted control covers.
    QPointF open() const { return {150, 300}; }
    void setSite(const QString& name, double lat, double lon, double viewAltitude) {
        SiteName = name;
        SiteLatitude = lat;
        SiteLongitude = lon;
        Observer.ViewAltitude = viewAltitude;
    }
};
