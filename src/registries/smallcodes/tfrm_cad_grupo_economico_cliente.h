#pragma once
// "Cadastro de Grupos Econômicos de Clientes" (Rirod_GrupoCliente): economic
// groups of clients, each with an optional web login. A changed code is
// renamed in the clients and web users; inactivating a group may unlink its
// clients, in the same transaction as the group's save.
#include "registries/smallcodes/cadastrocodigos.h"

class QCheckBox;
class QLineEdit;

namespace lavrix::registries {

class TFrm_Cad_Grupo_Economico_Cliente : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cad_Grupo_Economico_Cliente(QWidget* parent = nullptr);
    ~TFrm_Cad_Grupo_Economico_Cliente() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void qryPadraoBeforePost(db::RecordSet& ds) override;

    // The MD5 digest of a password as 32 lower-case hexadecimal characters.
    static QString digestSenha(const QString& senha);

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtLogin = nullptr;
    QLineEdit* edtSenha = nullptr;
    QCheckBox* chkInativo = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The code of the group when it was put in edit.
    QString m_codigoLembrado;
};

} // namespace lavrix::registries
