#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class MessagePresenter;
class QComboBox;
class QDateEdit;
class QPushButton;
class TimelineView;

// The timeline with what steers it: the day, the zoom, a jump to now and
// Export Picture…, which writes the chart as PNG or SVG.
class TimelinePane : public QWidget {
    Q_OBJECT
public:
    // Where to write the picture (.png or .svg) and at what size.
    struct PictureTarget {
        QString path;
        QSize size;
    };
    // Asks for a target, offering the size on screen; no value cancels.
    using PictureChooser =
        std::function<std::optional<PictureTarget>(QWidget* parent, QSize onScreen)>;

    // A picture that cannot be written is told through messages.
    explicit TimelinePane(MessagePresenter& messages, QWidget* parent = nullptr);

    TimelineView* view() const { return m_view; }
    QDateEdit* dayBox() const { return m_day; }
    QComboBox* zoomBox() const { return m_zoom; }
    QPushButton* nowButton() const { return m_now; }
    QPushButton* exportButton() const { return m_export; }
    // How Export Picture… asks (a size dialog and a file dialog unless set).
    void setPictureChooser(PictureChooser chooser);

    // The chart at that size, rows from the one at the top of the view.
    QByteArray pngOf(QSize size) const;
    QByteArray svgOf(QSize size) const;
    // The picture in the format its suffix names (SVG for .svg, else PNG);
    // false, after a box, when the file could not be written.
    bool writePicture(const QString& path, QSize size);

public slots:
    // Asks where and how large, then writes.
    void exportPicture();

private:
    MessagePresenter& m_messages;
    PictureChooser m_chooser;
    TimelineView* m_view = nullptr;
    QDateEdit* m_day = nullptr;
    QComboBox* m_zoom = nullptr;
    QPushButton* m_now = nullptr;
    QPushButton* m_export = nullptr;
};
