#pragma once
// The rules of the bank and cash account registry: what a save refuses, the
// audit texts of a change, which slip and supplier-payment pages a bank
// number shows, and the owner choice of an account.
#include "payables/data/datamfin.h"

#include <QString>

namespace lavrix::payables {

// What an installation changes of the registry.
struct AjusteBancos {
    bool statusInicialAtivo = false; // the status filter starts at "Ativo" (else "Todos")
    bool mostraCaixaECapas = false;  // "Caixa" and the page "Capas"
    bool contaBancariaSegueBanco = false; // clients' and lawyers' ContaBancaria follow a rename or delete
};
AjusteBancos AjusteBancosDoPerfil(const QString& perfil);

// The banks whose supplier-payment files the program writes.
bool BancoSuportaPagFor(const QString& numeroBanco);

// What a save of an account checks before posting.
struct ChecagemBanco {
    QString codigo;
    QString descricao;
    QString numeroBanco;
    bool pagamentoFornecedor = false; // ger_CNABPagFor
    bool protestar = false;
    int diasProtestar = 0;
};
// The first refusal's message, in the order the registry checks; empty
// when the account may be saved.
QString RecusaGravacaoBanco(const ChecagemBanco& conta);

// The slip data of an account, as the audit rows show it.
struct DadosBoletoBanco {
    QString agencia;      // b_agencia
    QString agenciaDv;    // b_agencia_dv
    QString conta;        // b_conta
    QString contaDv;      // b_conta_dv
    QString nossoNumero;  // NossoNumeroGer
    QString carteira;     // b_carteira
    QString convenio;     // b_convenio
    QString cedente;      // b_codigocedente
};
// "agência-dv/conta-dv".
QString DadosBancariosAuditoria(const DadosBoletoBanco& d);
// The summary of an insert ("N.Nº 1 | Cart 09 | Conv … | Ced …").
QString ResumoInclusaoBanco(const DadosBoletoBanco& d);
// The summary of a change, each pair "old -> new" (an empty old own number
// shows as "0").
QString ResumoAlteracaoBanco(const DadosBoletoBanco& antes, const DadosBoletoBanco& depois);

// The supplier-payment and mora controls a bank number shows.
struct PaginasBanco {
    bool painelBradesco = false;    // enabled for 237
    bool painelSantanderItau = false; // enabled for 033, 341, 001
    bool paginaBradesco = false;    // the inner page "Bradesco" is shown
    bool segundaPagina = false;     // the second inner page is shown
    QString legendaSegunda;         // its caption
    bool opcoesMora = false;        // "Opções de Mora" (033 only)
};
PaginasBanco PaginasDoBanco(const QString& numeroBanco);

// The owner choice of "Esta conta pertence a" (DonoConta).
struct EscolhaDono {
    DonoConta escolhido = DonoConta::Nenhum;
    bool nenhum = true;   // which items are enabled
    bool cliente = false;
    bool advogado = false;
};
// The owner choice of the current row: a new row starts on "da Empresa" and
// "Nenhum"; an own account (daEmpresa 0) offers "Nenhum" only, another
// company's account "Cliente" and "Advogado".
EscolhaDono EscolhaDonoConta(bool inserindo, int daEmpresa, int contaPertence);
// The choice after "Banco" is clicked: another company's account selects
// "Cliente".
EscolhaDono EscolhaDonoAoMudarBanco(int daEmpresa);

// Whether "Código Movimento" takes the character (digits, "%", backspace).
bool CaractereCodigoMovimentoValido(QChar c);

} // namespace lavrix::payables
