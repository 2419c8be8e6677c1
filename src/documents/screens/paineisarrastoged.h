#pragma once
// The drop targets of the document screen and the multiple insert: files
// dragged from a file manager (a move answered as a copy, so the dropped
// file stays where it was) and mail messages dragged from a mail client
// (RFC 822 data, or ".eml" files). Mapped names, when the source carries
// them, come with the files.
#include <QByteArray>
#include <QLabel>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

class QMimeData;

namespace lavrix::documents {

struct ArrastoGed {
    QStringList arquivos;       // local paths
    QStringList nomesMapeados;  // names the source suggests (may be empty)
    QList<QByteArray> mensagens; // RFC 822 messages
};
// What a drop carries.
ArrastoGed LeArrastoGed(const QMimeData* dados);
// The MIME type of a dragged message.
inline const QString kMimeMensagemGed = QStringLiteral("message/rfc822");

// The accepting and answering of one drop, shared by the panels and lists.
class AlvoArrastoGed {
public:
    virtual ~AlvoArrastoGed() = default;
    std::function<bool()> aceita;                          // e.g. only while editing
    std::function<void(const ArrastoGed&)> aoSoltar;       // the drop's contents
    bool mensagens = false;                                // a message target

protected:
    bool trataEntrada(QDropEvent* e) const;
    void trataSoltura(QDropEvent* e) const;
};

class PainelArrastoGed : public QLabel, public AlvoArrastoGed {
    Q_OBJECT
public:
    PainelArrastoGed(const QString& texto, bool deMensagens, QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class ListaArrastoGed : public QTreeWidget, public AlvoArrastoGed {
    Q_OBJECT
public:
    ListaArrastoGed(bool deMensagens, QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

} // namespace lavrix::documents
