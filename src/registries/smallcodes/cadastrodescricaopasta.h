#pragma once
// The two older folder attribute registries (process priorities and
// hierarchies): a read-only list of the table ordered by description, one
// "Descrição" edit and the buttons Inserir, Editar, Gravar, Cancelar and
// Apagar. Rows are written by explicit statements (insert of the
// description, update of the description by Id, delete by Id); every button
// leaves an audit row; a row in use by a case folder is never deleted.
#include "platform/dataset/recordset.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace lavrix::registries {

class CadastroDescricaoPasta : public QDialog {
    Q_OBJECT
public:
    struct Config {
        QString objectName;      // the screen class
        QString titulo;          // window caption
        QString tabela;          // Rirod_PrioridadeProc, Rirod_Hierarquia
        QString colunaPasta;     // the folders' column that refers to the row
        QString arquivoAuditoria; // Arquivo of the audit rows
        QString selecioneAlterar; // warning of Editar on an unsaved row
        QString selecioneExcluir; // warning of Apagar on an unsaved row
        QString emUso;           // warning of Apagar on a row in use
        bool confereDescricaoLida = false; // the update also requires the description read
    };

    explicit CadastroDescricaoPasta(const Config& config, QWidget* parent = nullptr);

    db::RecordSet* qry;          // "qryCadastro"
    QTableView* grdCadastro;
    QLineEdit* edtDescricao;
    QPushButton* btnInserir;
    QPushButton* btnEditar;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QPushButton* btnApagar;

    // The button handlers.
    void insere();
    void edita();
    void grava();
    void cancela();
    void apaga();

protected:
    // Whether some case folder refers to the row.
    virtual bool emUso(int id);
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void modoEdicao(bool editando);
    void audita(const QString& operacao);
    void audita(const QString& operacao, const QString& descricao, int id);
    int idAtual() const;
    Config m_cfg;
};

} // namespace lavrix::registries
