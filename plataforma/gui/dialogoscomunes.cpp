#include "plataforma/gui/dialogoscomunes.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace {

// Wide enough, in average characters, for the list's name, size, kind and date side by side.
constexpr int AnchoDialogoCaracteres = 120;

// The file dialog's list with the sizes and the dates of its files written as the program's
// language writes them (Qt's model writes them as the system does).
class ListaEnIdioma : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    enum Columna { Tamano = 1, Fecha = 3 };
    QVariant data(const QModelIndex &i, int rol) const override
    {
        const auto *m = qobject_cast<const QFileSystemModel *>(sourceModel());
        const QModelIndex s = mapToSource(i);
        if (!m || rol != Qt::DisplayRole || !s.isValid()) return QIdentityProxyModel::data(i, rol);
        if (i.column() == Tamano && !m->isDir(s)) return QLocale().formattedDataSize(m->size(s));
        if (i.column() == Fecha) return QLocale().toString(m->lastModified(s), QLocale::ShortFormat);
        return QIdentityProxyModel::data(i, rol);
    }
};

// Qt's own file dialog (the desktop's has no list of ours) shows its detailed list whole: the
// size, kind and date columns each as wide as their widest cell, the name taking what is left,
// in a dialog that opens wide enough for them on its screen.
void ListaEntera(QFileDialog &d)
{
    auto *lista = d.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!lista) return;
    // The list's columns are laid out anew for the model given.
    d.setProxyModel(new ListaEnIdioma(&d));
    QHeaderView *h = lista->header();
    h->setStretchLastSection(false);
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < h->count(); ++c) h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    int ancho = lista->fontMetrics().averageCharWidth() * AnchoDialogoCaracteres;
    if (const QScreen *s = d.screen()) ancho = std::min(ancho, s->availableGeometry().width() * 9 / 10);
    if (ancho > d.width()) d.resize(ancho, d.height());
}

} // namespace

ArchivoElegido DialogosQt::Archivo(QWidget *padre, const PeticionArchivo &p)
{
    QFileDialog d(padre, p.titulo, p.carpeta);
    ListaEntera(d);
    if (!p.filtros.isEmpty()) d.setNameFilters(p.filtros);
    if (p.modo == PeticionArchivo::Salvar) {
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        if (!p.confirmarSobrescribir) d.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        d.setFileMode(QFileDialog::ExistingFile);
    }
    if (!p.sufijo.isEmpty()) d.setDefaultSuffix(p.sufijo);
    if (!p.nombre.isEmpty()) d.selectFile(p.nombre);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return {d.selectedFiles().first(), std::max(0, static_cast<int>(p.filtros.indexOf(d.selectedNameFilter())))};
}

QString DialogosQt::Carpeta(QWidget *padre, const QString &titulo)
{
    QFileDialog d(padre, titulo);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    ListaEntera(d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

bool DialogosQt::Impresora(QWidget *padre, QPrinter &impresora, int desde, int hasta)
{
    QPrintDialog d(&impresora, padre);
    d.setMinMax(desde, hasta);
    return d.exec() == QDialog::Accepted;
}

std::optional<QString> DialogosQt::Texto(QWidget *padre, const QString &titulo, const QString &etiqueta)
{
    bool aceptado = false;
    const QString s = QInputDialog::getText(padre, titulo, etiqueta, QLineEdit::Normal, QString(), &aceptado);
    if (!aceptado) return std::nullopt;
    return s;
}

namespace {

DialogosComunes &Dialogos()
{
    static DialogosQt qt;
    DialogosComunes *d = Instalado<DialogosComunes>();
    return d ? *d : qt;
}

} // namespace

ArchivoElegido PreguntarArchivo(QWidget *padre, const PeticionArchivo &p) { return Dialogos().Archivo(padre, p); }

QString PreguntarCarpeta(QWidget *padre, const QString &titulo) { return Dialogos().Carpeta(padre, titulo); }

bool PreguntarImpresora(QWidget *padre, QPrinter &impresora, int desde, int hasta)
{
    return Dialogos().Impresora(padre, impresora, desde, hasta);
}

std::optional<QString> PreguntarTexto(QWidget *padre, const QString &titulo, const QString &etiqueta)
{
    return Dialogos().Texto(padre, titulo, etiqueta);
}
