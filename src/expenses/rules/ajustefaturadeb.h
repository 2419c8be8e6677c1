#pragma once
// The installation differences of the reimbursement invoicing screen, read
// from one table by installation profile.
#include <QString>

namespace lavrix::expenses {

struct AjusteFaturaDeb {
    bool acessoProprio = false;      // the profile's own invoicing access code
    bool exibeNumeroDebite = false;  // "Exibir número Debite/FT" starts checked
    bool agrupaTipo = false;         // "Agrupar por Tipo de Despesa" in place of "Agrupar por Número da Pasta"
    bool ordemPasta = false;         // "Exibir em ordem de Pasta" shown
    bool contaSoDescricao = false;   // accounts listed by description
    bool despesa2 = false;           // "Visualização da Fatura" starts on "Despesa 2"
    bool identCliente = false;       // "Exibir ident. do cliente (nº próprio)" starts checked
    bool outroClienteDireto = false; // "Gerar CPR para o cliente:" shown, "Faturar para outro cliente" hidden
    bool grupoTrabalho = false;      // a work group alone bills a group
    bool frenteVerso = false;        // "Imprime Frente/Verso?" for the installation's own summary
    bool fonteArial = false;         // the layouts' footer labels in Arial
    // Generation.
    bool numeracaoPropria = false;   // numfatura_deb with the type "SRD"
    bool numeracaoParametro = false; // numfatura_deb with "FATDEB" when the parameter UltimaFatDeb is on
    bool numNfDaFatura = false;      // the receivable's NumNf is the invoice number
    bool portadorBanco = false;      // linked receivables take the settings' Banco as bearer
    bool prorrogaPorDiaSemana = false; // the scheduled date first moves by the weekday
    bool capaPropria = false;        // "Imprimir Capa?" opens the firm's own cover screen
    bool reciboWord = false;         // the receipt from the Word template
    bool semConversaoMultiMoeda = false; // the receivable keeps the search currency under MultiplasMoedas
    enum class NossoNumero { Digitado, Sequencia, Momento };
    NossoNumero nossoNumero = NossoNumero::Digitado;
};

AjusteFaturaDeb ajusteFaturaDeb(const QString& instalacao);

// The invoice's number series: the settings' counter kind taken
// ("FAT": Notaf; "FATDEB": numfatura_deb) and the receivable's document
// type. The same rule answers the issued invoices' search and cancellation.
struct NumeracaoFaturaDeb {
    QString contador;
    QString tipoDoc;
};
NumeracaoFaturaDeb NumeracaoDaFaturaDeb(const AjusteFaturaDeb& a, bool ultimaFatDeb);
inline QString TipoDocFaturaDeb(const AjusteFaturaDeb& a, bool ultimaFatDeb)
{
    return NumeracaoDaFaturaDeb(a, ultimaFatDeb).tipoDoc;
}

} // namespace lavrix::expenses
