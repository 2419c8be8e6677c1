#pragma once
// The small registries of a code and a description on the registry base
// forms: the search by code and description prefixes and the two data edits.
// `CadastroCodigoDescricao` keeps a typed code (both fields required);
// `CadastroCodigoNumerado` lets the database number the code.
#include "registries/smallcodes/cadastrocodigos.h"

class QLineEdit;

namespace lavrix::registries {

// What one of these registries is.
struct DefinicaoCodigoDescricao {
    const char* objeto;    // objectName of the window
    const char* tabela;
    const char* titulo;    // window caption
    int tamanhoDescricao;  // width of Descricao
    bool descricaoObrigatoria;
};

class CadastroCodigoDescricao : public ui_common::TfrmCadastroPadrao {
public:
    CadastroCodigoDescricao(const DefinicaoCodigoDescricao& d, QWidget* parent);
    ~CadastroCodigoDescricao() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void qryPadraoBeforePost(db::RecordSet& ds) override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
};

class CadastroCodigoNumerado : public ui_common::TfrmCadastroPadraoCx {
public:
    CadastroCodigoNumerado(const DefinicaoCodigoDescricao& d, QWidget* parent);
    ~CadastroCodigoNumerado() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnGravarClick() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
};

} // namespace lavrix::registries
