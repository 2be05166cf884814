/*
 * Puts the timeline chart under a row of controls, keeps the two in step and turns the chart into
 * PNG or SVG data. Day and zoom travel both ways: a control calls the view's setter, and the
 * view's dayChanged and zoomChanged write back into the control with its signals blocked. An
 * export starts from the button or from the view's context menu, asks m_chooser for a path and a
 * size, and hands both to writePicture. That renders the chart in memory through the view's
 * paintChart before anything goes to the file.
 */
#include "widgets/TimelinePane.h"

#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include "commands/PictureFile.h"
#include "widgets/DialogFolders.h"
#include "widgets/FlowLayout.h"
#include "widgets/TimelineView.h"

namespace {

// Big enough for a poster, small enough that the image fits in memory.
constexpr int LargestSide = 8000;

// No value means the dialog was cancelled. The widgets belong to the dialog on the stack, so the
// spin boxes are read before it goes out of scope.
std::optional<QSize> askPictureSize(QWidget* parent, QSize onScreen) {
    QDialog dialog(parent);
    dialog.setWindowTitle(TimelinePane::tr("Export Picture"));
    auto* screen = new QRadioButton(TimelinePane::tr("Size on &screen (%1 \u00d7 %2 pixels)")
                                        .arg(onScreen.width())
                                        .arg(onScreen.height()),
                                    &dialog);
    auto* chosen = new QRadioButton(TimelinePane::tr("&Chosen size:"), &dialog);
    screen->setChecked(true);
    auto* width = new QSpinBox(&dialog);
    auto* height = new QSpinBox(&dialog);
    for (QSpinBox* box : {width, height}) {
        // The range comes before setValue below: a fresh spin box stops at 99 and would cut the
        // size down. The size on screen is held to this range in the boxes only; the first radio
        // button returns it as it is.
        box->setRange(100, LargestSide);
        box->setSuffix(TimelinePane::tr(" px"));
        box->setEnabled(false);
        QObject::connect(chosen, &QRadioButton::toggled, box, &QSpinBox::setEnabled);
    }
    width->setValue(onScreen.width());
    height->setValue(onScreen.height());
    width->setAccessibleName(TimelinePane::tr("Width"));
    height->setAccessibleName(TimelinePane::tr("Height"));
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(chosen);
    sizeRow->addWidget(width);
    sizeRow->addWidget(new QLabel(QStringLiteral("\u00d7"), &dialog));
    sizeRow->addWidget(height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(screen);
    layout->addLayout(sizeRow);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return screen->isChecked() ? onScreen : QSize(width->value(), height->value());
}

// Two dialogs in turn, size and then file. Cancelling either one gives no value, and the folder is
// remembered only once a file has been chosen.
std::optional<TimelinePane::PictureTarget> askPictureTarget(QWidget* parent, QSize onScreen) {
    const std::optional<QSize> size = askPictureSize(parent, onScreen);
    if (!size) return std::nullopt;
    const QString png = TimelinePane::tr("PNG image (*.png)");
    const QString svg = TimelinePane::tr("SVG image (*.svg)");
    QString filter = png;
    const QString suggested =
        DialogFolders::folder(DialogFolders::Kind::Export) + QStringLiteral("/timeline.png");
    QString path =
        QFileDialog::getSaveFileName(parent, TimelinePane::tr("Export Picture"), suggested,
                                     png + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty()) return std::nullopt;
    DialogFolders::rememberFile(DialogFolders::Kind::Export, path);
    // The filter chosen names the format of a name without its suffix.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A known suffix wins over the filter, since writePicture goes by the suffix. With the SVG
    // filter, "chart" becomes "chart.svg" and "chart.v2" becomes "chart.v2.svg", while "chart.PNG"
    // stays as typed.
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        path += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    return TimelinePane::PictureTarget{path, *size};
}

}  // namespace

TimelinePane::TimelinePane(MessagePresenter& messages, QWidget* parent)
    : QWidget(parent), m_messages(messages), m_chooser(askPictureTarget) {
    m_view = new TimelineView(this);
    m_day = new QDateEdit(this);
    m_day->setObjectName(QStringLiteral("timelineDay"));
    m_day->setCalendarPopup(true);
    // Set before the signals are connected, so taking over the view's first day does not call back
    // into the view.
    m_day->setDate(m_view->day());
    auto* dayLabel = new QLabel(tr("Da&y (UTC):"), this);
    dayLabel->setBuddy(m_day);
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("timelineZoom"));
    // Each item carries its zoom as data, so the connections below depend neither on the order of
    // the items nor on their translated text. The first item matches the zoom a new view starts
    // with.
    m_zoom->addItem(tr("24 hours"), int(TimelineZoom::Day));
    m_zoom->addItem(tr("6 hours"), int(TimelineZoom::SixHours));
    m_zoom->addItem(tr("1 hour"), int(TimelineZoom::OneHour));
    auto* zoomLabel = new QLabel(tr("&Zoom:"), this);
    zoomLabel->setBuddy(m_zoom);
    m_now = new QPushButton(tr("&Jump to Now"), this);
    m_now->setObjectName(QStringLiteral("timelineNow"));
    m_export = new QPushButton(tr("Export &Picture\u2026"), this);
    m_export->setObjectName(QStringLiteral("exportPicture"));

    // A label stays with its box when the row flows over two lines.
    const auto pair = [this](QWidget* label, QWidget* box) {
        auto* both = new QWidget(this);
        auto* row = new QHBoxLayout(both);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(label);
        row->addWidget(box);
        return both;
    };
    // The controls flow into a second row where the window is narrow.
    auto* controls = new FlowLayout;
    controls->addWidget(pair(dayLabel, m_day));
    controls->addWidget(pair(zoomLabel, m_zoom));
    controls->addWidget(m_now);
    controls->addWidget(m_export);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(controls);
    layout->addWidget(m_view, 1);

    connect(m_day, &QDateEdit::dateChanged, m_view, &TimelineView::setDay);
    // The view also changes its day by itself, at midnight or on a jump to now. The blocker keeps
    // the box from sending that day back as if the user had chosen it.
    connect(m_view, &TimelineView::dayChanged, this, [this](QDate day) {
        const QSignalBlocker block(m_day);
        m_day->setDate(day);
    });
    connect(m_zoom, &QComboBox::currentIndexChanged, this,
            [this] { m_view->setZoom(TimelineZoom(m_zoom->currentData().toInt())); });
    connect(m_view, &TimelineView::zoomChanged, this, [this](TimelineZoom zoom) {
        const QSignalBlocker block(m_zoom);
        m_zoom->setCurrentIndex(m_zoom->findData(int(zoom)));
    });
    // The focus moves to the chart so that its keys work right after the jump.
    connect(m_now, &QPushButton::clicked, this, [this] {
        m_view->showNow();
        m_view->setFocus();
    });
    connect(m_export, &QPushButton::clicked, this, qOverload<>(&TimelinePane::exportPicture));
    connect(m_view, &TimelineView::exportRequested, this,
            qOverload<>(&TimelinePane::exportPicture));
}

// An empty chooser brings the two dialogs back, so m_chooser can be called without a check.
void TimelinePane::setPictureChooser(PictureChooser chooser) {
    m_chooser = chooser ? std::move(chooser) : PictureChooser(askPictureTarget);
}

// A new QImage holds undefined pixels and this format has no transparency, so the image is filled
// with the palette's base colour before the chart is drawn.
QByteArray TimelinePane::pngOf(QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Base));
    {
        QPainter painter(&image);
        m_view->paintChart(painter, size);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray TimelinePane::svgOf(QSize size) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // The view box equals the size, so one unit of the drawing is one pixel and paintChart can use
    // the same coordinates as for the PNG.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // As browsers take a pixel, so the picture opens at the size chosen.
    generator.setResolution(96);
    generator.setTitle(tr("Timeline"));
    {
        // The generator completes its document when the painter ends, so the painter must be gone
        // before the bytes are returned.
        QPainter painter(&generator);
        m_view->paintChart(painter, size);
    }
    return bytes;
}

bool TimelinePane::writePicture(const QString& path, QSize size) {
    const bool svg =
        QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    return WritePictureFile(m_messages, path, svg ? svgOf(size) : pngOf(size));
}

void TimelinePane::exportPicture() {
    const std::optional<PictureTarget> target = m_chooser(this, m_view->viewport()->size());
    // A chooser may also answer with an empty path or a side of zero, and then nothing is written.
    // Each side is capped by itself, so 9000 by 500 becomes 8000 by 500. At four bytes a pixel the
    // largest PNG image takes 256 million bytes before compression.
    if (target && !target->path.isEmpty() && !target->size.isEmpty())
        writePicture(target->path, target->size.boundedTo(QSize(LargestSide, LargestSide)));
}
