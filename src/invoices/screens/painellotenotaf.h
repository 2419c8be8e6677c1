#pragma once
// The tab "Lote \ Retorno Prefeitura" of the invoice register: the city
// hall's last message, the lot the invoice was sent in (InformacaoLote) and
// the older lot buttons of the city path: "Reenviar lote", "Eliminar lote"
// and the hidden "Validar lote".
#include "platform/dataset/recordset.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::invoices {

class PainelLoteNotaF : public QWidget {
    Q_OBJECT
public:
    PainelLoteNotaF(db::RecordSet* notas, QWidget* parent = nullptr);

    // The lot data of the invoice; true when such a lot exists.
    bool InformacaoLote(const QString& nota, const QString& lote);
    void eliminarLoteClick();
    void validarLoteClick();
    void reenviarLoteClick();

    QPlainTextEdit* mmMensagem = nullptr;
    QGroupBox* grpLote = nullptr;
    QLabel* lblNumeroLote = nullptr;
    QLabel* lblProtocolo = nullptr;
    QLabel* lblEnvio = nullptr;
    QLabel* lblResposta = nullptr;
    QLabel* lblSituacao = nullptr;
    QPlainTextEdit* mmMensagemLote = nullptr;
    QPushButton* btnReenviarLote = nullptr;
    QPushButton* btnEliminarLote = nullptr;
    QPushButton* btnValidarLote = nullptr;

signals:
    // The lot's invoices changed: the register reads them again.
    void loteAlterado();
    // "Reenviar lote": the register narrows its list to the lot and opens the lot screen.
    void reenvioPedido(const QString& lote);

private:
    // The invoice's lot as a whole number; nullopt after telling the user.
    std::optional<qint64> loteDaNota();

    db::RecordSet* m_notas;
};

// The tab "Integração Notazz": the gateway's columns, read only, and its
// PDF and XML links opened with the system's default program.
class PainelNotazzNotaF : public QWidget {
    Q_OBJECT
public:
    PainelNotazzNotaF(db::RecordSet* notas, QWidget* parent = nullptr);
    void exibirPDFClick();
    void exibirXMLClick();

    QPushButton* btnExibirPDF = nullptr;
    QPushButton* btnExibirXML = nullptr;

private:
    db::RecordSet* m_notas;
};

} // namespace lavrix::invoices
