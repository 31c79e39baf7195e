// A window moved to a screen of another scale draws itself anew at that scale: what it shows there
// is, pixel for pixel, what a window made on that screen alone shows. (Two offscreen screens, at
// device-pixel ratios 1 and 2.)
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

#include "MainFormTest.h"

class ScaleChangeTest : public QObject {
    Q_OBJECT

private:
    static QImage Canvas(const TForm1* form)
    {
        return CanvasOf(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void movedToAnotherScaleDrawsAsMadeThere()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[1]->devicePixelRatio(), 2.0);

        TForm1* form = ShowMainForm();
        QVERIFY(form);
        QCOMPARE(form->devicePixelRatioF(), 1.0);
        const QImage atOne = Canvas(form); // painted, and anything it keeps made, at 1x
        QCOMPARE(atOne.devicePixelRatio(), 1.0);

        form->windowHandle()->setScreen(screens[1]);
        QTRY_COMPARE(form->devicePixelRatioF(), 2.0);
        const QImage moved = Canvas(form);

        const auto alone = std::make_unique<TForm1>();
        alone->move(screens[1]->geometry().topLeft());
        alone->show();
        QVERIFY(QTest::qWaitForWindowExposed(alone.get()));
        QCOMPARE(alone->devicePixelRatioF(), 2.0);
        const QImage madeThere = Canvas(alone.get());

        QCOMPARE(moved.size(), madeThere.size());
        QCOMPARE(moved.size(), atOne.size() * 2);
        QVERIFY2(moved == madeThere, "the moved window shows other pixels than one made at 2x");
    }
};

ADDER_TEST_MAIN(ScaleChangeTest)
#include "ScaleChangeTest.moc"
