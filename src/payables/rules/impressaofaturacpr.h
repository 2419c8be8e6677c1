#pragma once
// The decisions of the "F" button ("Imprime Fatura") of the payables/
// receivables screen: whether the current record's invoice is printed, and
// which Word template the invoice letter takes (none: not offered). The
// profiles that print in any state are one table.
#include "core/routines/ajusteperfil.h"
#include "platform/money/currency.h"

#include <QString>
#include <vector>

namespace lavrix::payables {

enum class DiferencaFaturaCpr {
    FaturaQualquerStatus, // a receivable prints in any status and with any open value
};

inline const std::vector<core::LinhaDiferenca<DiferencaFaturaCpr>>& TabelaAjusteFaturaCpr()
{
    static const std::vector<core::LinhaDiferenca<DiferencaFaturaCpr>> tabela = {
        {"Ulmo*|Marvik", DiferencaFaturaCpr::FaturaQualquerStatus},
    };
    return tabela;
}

enum class ImpressaoFaturaCpr {
    SoReceber, // a payable: "Esta função só está disponível para Contas a Receber."
    Imprime,
    Nada,      // settled or nothing open: nothing printed, nothing said
};

// The record's type, status, released and paid values, under the profile.
ImpressaoFaturaCpr DecideImpressaoFaturaCpr(const QString& tipo, int status, Currency valor, Currency valorPago,
                                            const QString& perfil);

// The settings row's letter templates and tax entry type.
struct ModelosCartaFatura {
    QString cartaFT;     // CartaFT, the sales letter
    QString cartaDebite; // CartaDebite, the tax letter
    QString lanIpi;      // LanIpi
};
// The template of the invoice letter for an entry type (venda: a sales
// entry type); empty when the letter is not offered.
QString ModeloCartaFatura(const QString& tipolan, bool venda, const ModelosCartaFatura& m);

} // namespace lavrix::payables
