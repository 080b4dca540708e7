#include "ui/file_dialog.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace {

// The columns of the file system model.
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn, ColumnCount };

// The file system model writes sizes and dates in the system's language and a folder's type
// as the English "Folder", which Qt's Russian texts lack. Here they are in the program's
// language, Russian (the application's default locale), as its other texts are; a file's
// type is already in it.
class RussianFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || index.column() == NameColumn)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo file =
            static_cast<const QFileSystemModel*>(sourceModel())->fileInfo(mapToSource(index));
        const QLocale russian;
        switch (index.column()) {
        case SizeColumn:
            return file.isDir() ? QString() : russian.formattedDataSize(file.size());
        case TypeColumn:
            if (file.isRoot())
                return QStringLiteral("Диск");
            return file.isDir() ? QStringLiteral("Папка") : QIdentityProxyModel::data(index, role);
        case DateColumn:
            return russian.toString(file.lastModified(), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

// Widens the columns after the name so that each holds its heading and its widest cell, and
// the dialog so that all of them stay in view, as far as the screen allows. As the dialog is
// shown, before the folder has been read, samples of the widest cells stand in for its
// files; the dialog is laid out by then, and not yet on the screen.
class ColumnsFit : public QObject {
public:
    explicit ColumnsFit(QFileDialog& dialog)
        : QObject(&dialog), dialog_(dialog), view_(dialog.findChild<QTreeView*>("treeView")) {
        dialog.installEventFilter(this);
        connect(dialog.findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded, this,
                &ColumnsFit::FitContents);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            FitSamples();
        return false;
    }

private:
    void FitSamples() {
        const QLocale russian;
        const QFontMetrics metrics(view_->font());
        const QString samples[ColumnCount] = {
            {},
            russian.formattedDataSize(Q_INT64_C(1023) << 30),
            QMimeDatabase().mimeTypeForName("text/html").comment(),
            russian.toString(QDateTime(QDate(2026, 12, 28), QTime(20, 58)), QLocale::ShortFormat),
        };
        // The margins that the view's items keep around their text.
        const int margins = 4 * metrics.averageCharWidth();
        for (int column = SizeColumn; column < ColumnCount; ++column)
            Widen(column, metrics.horizontalAdvance(samples[column]) + margins);
        FitDialog();
    }

    void FitContents() {
        for (int column = SizeColumn; column < ColumnCount; ++column)
            Widen(column, static_cast<QAbstractItemView*>(view_)->sizeHintForColumn(column));
        FitDialog();
    }

    void Widen(int column, int needed) {
        QHeaderView* header = view_->header();
        needed = std::max(needed, header->sectionSizeHint(column));
        if (header->sectionSize(column) < needed)
            header->resizeSection(column, needed);
    }

    // The last column stretches over the rest of the view; the others keep their widths.
    void FitDialog() {
        QHeaderView* header = view_->header();
        int columns = 0;
        for (int column = 0; column < ColumnCount - 1; ++column)
            columns += header->sectionSize(column);
        columns +=
            std::max(header->sectionSizeHint(ColumnCount - 1),
                     static_cast<QAbstractItemView*>(view_)->sizeHintForColumn(ColumnCount - 1));
        const int missing = columns - view_->viewport()->width();
        if (missing <= 0)
            return;
        const int widest = dialog_.screen()->availableGeometry().width() -
                           (dialog_.frameGeometry().width() - dialog_.width());
        dialog_.resize(std::min(dialog_.width() + missing, widest), dialog_.height());
    }

    QFileDialog& dialog_;
    QTreeView* view_;
};

// The dialog in Russian, its columns wide enough; the caller sets what is asked.
QString ChosenFile(QWidget* owner, const TFileKind& kind, QFileDialog::AcceptMode mode,
                   const QString& accept) {
    QFileDialog dialog(owner, kind.caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilter(kind.filter);
    dialog.setDefaultSuffix(kind.suffix);
    dialog.setLabelText(QFileDialog::LookIn, "Папка:");
    dialog.setLabelText(QFileDialog::FileName, "Имя файла:");
    dialog.setLabelText(QFileDialog::FileType, "Тип файла:");
    dialog.setLabelText(QFileDialog::Accept, accept);
    dialog.setLabelText(QFileDialog::Reject, "Отмена");
    dialog.setProxyModel(new RussianFileColumns(&dialog));
    if (mode == QFileDialog::AcceptOpen && !kind.proposed.isEmpty())
        dialog.setDirectory(kind.proposed);
    else if (!kind.proposed.isEmpty())
        dialog.selectFile(kind.proposed);
    new ColumnsFit(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

QString ChosenFileToSave(QWidget* owner, const TFileKind& kind) {
    return ChosenFile(owner, kind, QFileDialog::AcceptSave, "Сохранить");
}

QString ChosenFileToOpen(QWidget* owner, const TFileKind& kind) {
    return ChosenFile(owner, kind, QFileDialog::AcceptOpen, "Открыть");
}
