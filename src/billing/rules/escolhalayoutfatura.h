#pragma once
// Which layout a time-sheet invoice print uses, and what each installation
// changes in those layouts (one row per profile pattern).
#include <QString>

namespace lavrix::billing {

// Where the print is asked.
enum class CaminhoFatura {
    Previa,            // "F"
    Impressora,        // "FI": straight to the printer
    Recibo,            // "R"
    ReciboImpressora,  // "RI"
    ReimpressaoFatura,
    ReimpressaoRecibo,
    AposGeracao,       // the invoice printed after generation
    ReciboAposGeracao,
    Capa,              // the cover, after generation or on a reprint
};

enum class LayoutFaturaFicha {
    QuickRep2,               // Portuguese invoice
    Relating,                // English invoice
    QuickRep1,               // fee receipt
    qrFaturaHonorarioOstrem, // the Ostrem invoice
    repGrupo,                // grouped by account, folder and lawsuit
    repRelac,                // grouped by linked folders
    repCapa,                 // cover
    CapaCliente,             // the installation's own cover screen
};

struct OpcoesLayoutFatura {
    bool agrupaContaPastaProcesso = false;  // "Agrupar por Conta/Ident, Pasta e Processo"
    bool pastaRelacionada = false;          // "Agrupar por Pasta Relacionada"
    bool reimpressaoAgrupada = false;       // "Usar layout agrupando por Conta/Ident, Pasta e Processo"
    bool inglesRetencaoReais = false;       // "Fatura em inglês com retenções em reais"
};

// The layout of a print: by path, the grouping options, whether the
// client is marked English (Ing) and the installation's profile.
LayoutFaturaFicha EscolheLayoutFatura(CaminhoFatura caminho, const OpcoesLayoutFatura& opcoes, bool clienteIngles,
                                      const QString& perfil);

// What an installation changes in these layouts.
struct AjusteLayoutFaturaFicha {
    bool layoutProprio = false;        // "F" prints the installation's own invoice
    bool capaPropria = false;          // the cover is the installation's own screen
    bool prestador = false;            // the lawyer column reads "Prestador"
    bool opcoesAdvogado = false;       // lawyer name and group by the two options
    bool colunasAEsquerda = false;     // type and description columns at the left edge
    bool obsClienteIngles = false;     // the English invoice prints the client's invoice observation
    bool dataPorExtenso = false;       // the receipt's place line carries today's date
    bool retencoesReaisIngles = false; // the English invoice's total less the retentions in reais
    bool solicitanteLinhaAlta = false; // the requester on a taller detail row
    bool notaPessoaJuridica = false;   // the retention-exemption note for companies
};

AjusteLayoutFaturaFicha ajusteLayoutFaturaFicha(const QString& perfil);

} // namespace lavrix::billing
