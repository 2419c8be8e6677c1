#pragma once
// The numbered registries of the workshop (makers, models, service types):
// "Código:" read-only with "&Numerar" (the next code, enabled only while
// inserting; a code another user took meanwhile is numbered again at the
// save) and "Nome:"; the search compares the code exactly and looks for the
// name anywhere in it.
#include "registries/smallcodes/cadastrocodigos.h"
#include "workshop/data/oficinadados.h"

#include <memory>

class QComboBox;
class QLineEdit;

namespace lavrix::workshop {

class CadastroCodigoNome : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    void btnProcuraClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void dsPadraoStateChange() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqNome = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNome = nullptr;
    std::unique_ptr<registries::Numerador> numerador;

protected:
    CadastroCodigoNome(QWidget* parent, const QString& titulo, const QString& tabela, const QString& sql);
    ~CadastroCodigoNome() override;
    // The code with "&Numerar" on the data tab, before FormCreate().
    void montaCodigoNome();
    // The whole screen of a registry of codes and names alone.
    void montaSimples();
    // The member's extra conditions of a search.
    virtual void filtraMais() {}

private:
    QString m_sql;
};

// A list of codes and names for a combo box (the empty entry first on a
// search list).
void PreencheLista(QComboBox* combo, const QList<CodigoNome>& itens, bool comVazio);

// "Cadastro de Montadoras".
class TfrmCadastroVeiculoMontadora : public CadastroCodigoNome {
    Q_OBJECT
public:
    explicit TfrmCadastroVeiculoMontadora(QWidget* parent = nullptr);
};

// "Cadastro de Tipos de Serviço".
class TfrmCadastroTipoServico : public CadastroCodigoNome {
    Q_OBJECT
public:
    explicit TfrmCadastroTipoServico(QWidget* parent = nullptr);
};

// "Cadastro de Modelos de Veículos": each model of a maker.
class TfrmCadastroVeiculoModelo : public CadastroCodigoNome {
    Q_OBJECT
public:
    explicit TfrmCadastroVeiculoModelo(QWidget* parent = nullptr);

    QComboBox* cbPesqMontadora = nullptr;
    QComboBox* cbMontadora = nullptr;

protected:
    void filtraMais() override;
};

} // namespace lavrix::workshop
