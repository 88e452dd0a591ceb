// The main window's tab strip: flat, owner-drawn tabs of a fixed size in a
// back colour, the selected one highlighted. The pages are the strip's child
// widgets, laid over it by the main window.
#pragma once

#include <QColor>
#include <QTabBar>
#include <QWidget>

class CEnTabBar : public QTabBar {
public:
    explicit CEnTabBar(QWidget* parent);
    void setBackColour(const QColor& colour);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_;
};

class CEnTabCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabWidth = 70;
    static constexpr int kTabHeight = 28;

    explicit CEnTabCtrl(QWidget* parent);

    void setBackColour(const QColor& colour);
    int addTab(const QString& caption);
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QTabBar* tabBar() const { return bar_; }

    // Where the pages go: the strip's rectangle below the tabs, inside a one-pixel margin.
    QRect pageRect() const;

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CEnTabBar* bar_;
};
