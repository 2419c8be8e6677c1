/*
 * Reads what is dragged onto the document screens and answers the drag events for a panel and a
 * list. Both widgets pass their events to AlvoArrastoGed, which decides on acceptance in
 * trataEntrada and, on a drop, hands the contents read by LeArrastoGed to aoSoltar.
 */
#include "documents/screens/paineisarrastoged.h"

#include "platform/ui/handlerguard.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace lavrix::documents {

namespace {
const QString kMimeNomesMapeadosGed = QStringLiteral("application/x-qt-windows-mime;value=\"FileNameMapW\"");

QStringList nomesMapeadosGed(const QMimeData* d)
{
    if (!d->hasFormat(kMimeNomesMapeadosGed)) return {};
    const QByteArray b = d->data(kMimeNomesMapeadosGed);
    // The data is UTF-16 with a NUL after each name and one more at the end, hence half as many
    // units as bytes and the skipping of empty pieces.
    const QString t = QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
    QStringList l = t.split(QChar(0), Qt::SkipEmptyParts);
    return l;
}
} // namespace

ArrastoGed LeArrastoGed(const QMimeData* dados)
{
    ArrastoGed a;
    if (!dados) return a;
    if (dados->hasFormat(kMimeMensagemGed)) a.mensagens << dados->data(kMimeMensagemGed);
    for (const QUrl& u : dados->urls())
        if (u.isLocalFile()) a.arquivos << QFileInfo(u.toLocalFile()).filePath();
    a.nomesMapeados = nomesMapeadosGed(dados);
    // Names belong to files by position, so with 3 files and 2 names none can be assigned and all
    // are dropped.
    if (a.nomesMapeados.size() != a.arquivos.size()) a.nomesMapeados.clear();
    return a;
}

bool AlvoArrastoGed::trataEntrada(QDropEvent* e) const
{
    const QMimeData* d = e->mimeData();
    const bool temAlgo = d && (d->hasUrls() || (mensagens && d->hasFormat(kMimeMensagemGed)));
    // Without an aceita function every drop with suitable content is taken.
    if (!temAlgo || (aceita && !aceita())) {
        e->ignore();
        return false;
    }
    // A move is answered as a copy: the source keeps its file.
    e->setDropAction(e->proposedAction() == Qt::MoveAction ? Qt::CopyAction : e->proposedAction());
    e->accept();
    return true;
}

void AlvoArrastoGed::trataSoltura(QDropEvent* e) const
{
    // Acceptance is tested again at the drop, since the answer of aceita may have changed during
    // the drag.
    if (!trataEntrada(e)) return;
    const ArrastoGed a = LeArrastoGed(e->mimeData());
    if (aoSoltar) ui::executa(nullptr, [this, &a] { aoSoltar(a); });
}

PainelArrastoGed::PainelArrastoGed(const QString& texto, bool deMensagens, QWidget* parent) : QLabel(texto, parent)
{
    // The flag belongs to the AlvoArrastoGed base, so it is set here and not in the initializer
    // list.
    mensagens = deMensagens;
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setMinimumHeight(40);
}

void PainelArrastoGed::dragEnterEvent(QDragEnterEvent* e) { trataEntrada(e); }
void PainelArrastoGed::dragMoveEvent(QDragMoveEvent* e) { trataEntrada(e); }
void PainelArrastoGed::dropEvent(QDropEvent* e) { trataSoltura(e); }

ListaArrastoGed::ListaArrastoGed(bool deMensagens, QWidget* parent) : QTreeWidget(parent)
{
    mensagens = deMensagens;
    setAcceptDrops(true);
    setRootIsDecorated(false);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void ListaArrastoGed::dragEnterEvent(QDragEnterEvent* e) { trataEntrada(e); }
// The tree's own handler is not called; it would judge the drag by its model's types and drop
// positions.
void ListaArrastoGed::dragMoveEvent(QDragMoveEvent* e) { trataEntrada(e); }
void ListaArrastoGed::dropEvent(QDropEvent* e) { trataSoltura(e); }

} // namespace lavrix::documents
