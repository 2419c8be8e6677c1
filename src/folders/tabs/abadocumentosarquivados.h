#pragma once
// The "Documentos Arquiv." tab of the folder screen: the folder's archived
// documents (rows of Rirod_Documentos: a description, a volume and the path
// of a file, opened with its program through the shared safe opener) and,
// beside them, the documents attached to the folder's movements.
#include "platform/dataset/recordset.h"

#include <QObject>

class QLineEdit;
class QPushButton;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class ContextoPasta;

// The description rule of an archived document: the description may not be
// on a document of another client (clienteAnterior is the client the row
// held before this save, empty for a new row; a row without a client never
// counts). True after the duplicate warning.
bool DescricaoDocumentoDuplicada(db::Database& db, const QString& descricao, const QVariant& clienteAnterior);

// The folder's archived documents, deleted with the folder.
void ApagaDocumentosPasta(db::Database& db, const QString& pasta);
// Registers the folder-delete participant that removes the folder's
// archived documents and hour budget in the delete's transaction.
void RegistraExclusaoDocumentosBudget();

class AbaDocumentosArquivados : public QObject {
    Q_OBJECT
public:
    explicit AbaDocumentosArquivados(ContextoPasta& tela, QObject* parent = nullptr);

    db::RecordSet& documentos() { return m_doc; }
    db::RecordSet& documentosMovimentacao() { return m_mov; }
    bool carrega(const QString& pasta);

    void btnInserirClick();
    void btnGravarClick();
    void btnCancelarClick();
    void btnApagarClick();
    void btnCaminhoClick();
    void btnAbrirDocumentoClick();
    void btnAbrirDocumentoMovClick();

private:
    void monta(QWidget* pagina);
    void estado();
    void antesGravar(db::RecordSet& ds);

    ContextoPasta& m_tela;
    db::RecordSet m_doc;
    db::RecordSet m_mov;
    QString m_pasta;

    ui_common::Grid* grdDocumentos = nullptr;
    ui_common::Grid* grdDocumentosMov = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QPushButton* btnInserir = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnApagar = nullptr;
    QPushButton* btnCaminho = nullptr;
};

} // namespace lavrix::folders
