// Turns the German manual (Markdown with images beside it) into an A4 PDF with page numbers.
// Run by the build: klangora_manual IN.md OUT.pdf [--vorschau DIR] (DIR gets a PNG of every page)
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDpi = 300;
constexpr double kMarginMm = 20.0;

int mmToDots(double mm) { return static_cast<int>(mm / 25.4 * kDpi + 0.5); }

void fail(const QString& text)
{
    std::fprintf(stderr, "klangora_manual: %s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    // Runs during the build, where no display may exist.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && !(argc == 5 && qstrcmp(argv[3], "--vorschau") == 0)) {
        fail(QStringLiteral("Aufruf: klangora_manual HANDBUCH.md AUSGABE.pdf [--vorschau ORDNER]"));
        return 2;
    }
    const QString previewDir = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString();
    const QString inPath = QString::fromLocal8Bit(argv[1]);
    const QString outPath = QString::fromLocal8Bit(argv[2]);

    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("%1 kann nicht gelesen werden: %2").arg(inPath, in.errorString()));
        return 1;
    }
    const QString markdown = QString::fromUtf8(in.readAll());

    // The PDF is written to a temporary file and renamed, so a failed run keeps the old manual.
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("%1 kann nicht geschrieben werden: %2").arg(outPath, out.errorString()));
        return 1;
    }

    QPdfWriter writer(&out);
    writer.setResolution(kDpi);
    writer.setTitle(QStringLiteral("Klangora – Benutzerhandbuch"));
    writer.setCreator(QStringLiteral("Klangora"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));

    const QRect page(QPoint(0, 0), writer.pageLayout().fullRectPixels(kDpi).size());
    const int margin = mmToDots(kMarginMm);
    const int footer = mmToDots(10.0);
    const QRect body = page.adjusted(margin, margin, -margin, -(margin + footer));

    QTextDocument doc;
    // Fonts are measured on the PDF itself, so points come out as points.
    doc.documentLayout()->setPaintDevice(&writer);
    // Images named in the text are found beside it.
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(inPath).absolutePath() + QLatin1Char('/')));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(QStringLiteral("h1 { color: #1d3f72; } h2 { color: #1d3f72; } "
                                            "code { font-family: 'DejaVu Sans Mono'; }"));
    // The document lays out in points at the printer's resolution; the width is the text column.
    doc.setPageSize(QSizeF(body.width(), body.height()));
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);

    // Screenshots are scaled to at most the column width, keeping their proportions.
    {
        struct Found { int pos; int len; QTextImageFormat format; bool indented; };
        std::vector<Found> images;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                if (frag.charFormat().isImageFormat())
                    images.push_back({frag.position(), frag.length(), frag.charFormat().toImageFormat(),
                                      block.textList() != nullptr || block.blockFormat().indent() > 0});
            }
        }
        for (Found& found : images) {
            QTextImageFormat& img = found.format;
            const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>();
            if (image.isNull()) {
                fail(QStringLiteral("Bild fehlt: %1").arg(img.name()));
                return 1;
            }
            // Image sizes count in 1/96 inch. A screenshot pixel is drawn at 1/110 inch; wider
            // ones than the column, or taller than most of a page, are shrunk to fit.
            const double toCss = 96.0 / kDpi;
            const double w = image.width() * 96.0 / 110.0;
            const double h = image.height() * 96.0 / 110.0;
            // Inside a list the column is narrower by the list's indent.
            const double maxW = (body.width() - (found.indented ? mmToDots(15) : 0)) * toCss;
            const double maxH = body.height() * toCss * 0.7;
            const double scale = std::min({1.0, maxW / w, maxH / h});
            img.setWidth(w * scale);
            img.setHeight(h * scale);
            QTextCursor c(&doc);
            c.setPosition(found.pos);
            c.setPosition(found.pos + found.len, QTextCursor::KeepAnchor);
            c.setCharFormat(img);
        }
    }

    // Each chapter starts on a new page.
    {
        bool first = true;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() != 1)
                continue;
            if (!first) {
                QTextCursor c(block);
                QTextBlockFormat f = block.blockFormat();
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                c.setBlockFormat(f);
            }
            first = false;
        }
    }

    // Code blocks (commands) wrap at blanks instead of running off the page, a little smaller, on grey.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().nonBreakableLines())
            continue;
        QTextCursor c(block);
        QTextBlockFormat f = block.blockFormat();
        f.setNonBreakableLines(false);
        f.setBackground(QColor(0xf0, 0xf0, 0xf0));
        f.setLeftMargin(f.leftMargin() + mmToDots(2));
        c.setBlockFormat(f);
        c.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat cf;
        cf.setFontPointSize(8.5);
        c.movePosition(QTextCursor::StartOfBlock);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.mergeCharFormat(cf);
    }

    // Section headings get some air above them.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() < 2)
            continue;
        QTextCursor c(block);
        QTextBlockFormat f = block.blockFormat();
        f.setTopMargin(f.topMargin() + mmToDots(2.5));
        c.setBlockFormat(f);
    }

    // The list of chapters names the page each chapter starts on. Adding the number to a line that still
    // fits does not move anything, so the pages found here stay right.
    {
        QHash<QString, int> chapterPage;
        bool title = true;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() != 1)
                continue;
            if (!title) {
                const qreal top = doc.documentLayout()->blockBoundingRect(block).top();
                chapterPage.insert(block.text(), int(top / body.height()) + 1);
            }
            title = false;
        }
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            const QString chapter = block.text();
            if (!block.textList() || !chapterPage.contains(chapter))
                continue;
            QTextCursor c(block);
            QTextBlockFormat f = block.blockFormat();
            const qreal left = doc.documentLayout()->blockBoundingRect(block).left() + f.leftMargin();
            // Tab stops count in 1/96 inch, like image sizes.
            const qreal stop = (body.width() * 0.6 - left) * 96.0 / kDpi;
            f.setTabPositions({QTextOption::Tab(stop, QTextOption::RightTab)});
            c.setBlockFormat(f);
            c.movePosition(QTextCursor::EndOfBlock);
            c.insertText(QStringLiteral("\t%1").arg(chapterPage.value(chapter)));
            chapterPage.remove(chapter);
        }
    }

    const int pages = doc.pageCount();
    QFont footFont = font;
    footFont.setPointSizeF(9);
    auto drawPage = [&](QPainter& painter, int p) {
        painter.save();
        painter.translate(body.left(), body.top() - p * body.height());
        doc.drawContents(&painter, QRectF(0, p * body.height(), body.width(), body.height()));
        painter.restore();
        painter.setFont(footFont);
        painter.setPen(Qt::darkGray);
        const QRect foot(body.left(), body.bottom() + footer / 2, body.width(), footer);
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("– %1 –").arg(p + 1));
    };

    QPainter painter;
    if (!painter.begin(&writer)) {
        fail(QStringLiteral("PDF kann nicht angelegt werden"));
        return 1;
    }
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            writer.newPage();
        drawPage(painter, p);
    }
    painter.end();

    // Page pictures for proofreading the layout without a PDF viewer.
    if (!previewDir.isEmpty()) {
        for (int p = 0; p < pages; ++p) {
            QImage image(page.size(), QImage::Format_RGB32);
            image.setDotsPerMeterX(int(kDpi / 0.0254 + 0.5));
            image.setDotsPerMeterY(int(kDpi / 0.0254 + 0.5));
            image.fill(Qt::white);
            QPainter imagePainter(&image);
            drawPage(imagePainter, p);
            imagePainter.end();
            image.scaledToWidth(900, Qt::SmoothTransformation)
                .save(QStringLiteral("%1/seite-%2.png").arg(previewDir).arg(p + 1, 2, 10, QLatin1Char('0')));
        }
    }

    if (!out.commit()) {
        fail(QStringLiteral("%1 kann nicht geschrieben werden: %2").arg(outPath, out.errorString()));
        return 1;
    }
    return 0;
}
