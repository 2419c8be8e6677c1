#pragma once
// The checks and layout decisions of the contract's documents and authorised
// expenses tabs.
#include "contracts/data/comissoescontrato.h"
#include "contracts/data/despesascontrato.h"
#include "contracts/data/documentoscontrato.h"
#include "contracts/data/precosfichacontrato.h"
#include "contracts/data/projetoscontrato.h"
#include "platform/ui/prompt.h"

#include <QString>
#include <optional>

namespace lavrix::contracts {

// Why a document row cannot be saved (a warning); nullopt when it can.
std::optional<QString> recusaDocumentoContrato(const DocumentoContrato& d);
// Why an authorised expense cannot be saved (a warning); nullopt when it can.
std::optional<QString> recusaDespesaContrato(const DespesaContrato& d);

// Why an hour price cannot be saved, checked in order; nullopt when it can.
struct RecusaPrecoFicha {
    QString mensagem;
    ui::PromptKind tipo = ui::PromptKind::Warning;
    QString campo;  // the column the cursor goes to
};
std::optional<RecusaPrecoFicha> recusaPrecoFichaContrato(const PrecoFichaContrato& p);
// The hour-price list is read and shown from the time-sheet regime 3 on.
bool mostraPrecosFicha(int fichat);

// Why a limit kind cannot be chosen: "Por Meses" (8) needs the setting that
// allows franchises by period. nullopt when it can.
std::optional<QString> recusaLimiteFt(int limiteFt, bool usaFranquiaPeriodo);
// "Verificar franquia de TETO" belongs to kind 1 only; the limit counted as
// a value ("Valor (CAP)") to kinds 1, 2, 3, 5 and 6.
bool verificaTetoPermitido(int limiteFt);
bool capPermitido(int limiteFt);
// The grace hours per cost sector belong to the kinds by sector (4), by
// distributed period (9) and by flexible period (10).
bool mostraCarenciaSetor(int limiteFt);

// What the limit panel of the "Franquia" tab shows for the time-sheet
// regime, the limit kind and the count of the limit (0 hours, 1 value).
struct LayoutFranquia {
    bool painel = false;        // the franchise panel: regime above 1, a kind above 0 but 10
    bool quantidade = false;    // "Quantidade" (Quant_Lim_Ft)
    bool entre = false;         // kind 7: "Qtd entre:" Quant_Lim_Ft "e" valor_teto
    bool percentual = false;    // the non-working-day percentage
    bool valorCap = false;      // the limit as a value (Valor_cap)
    bool porMeses = false;      // kind 8: the period's hours and dates
    bool periodos = false;      // kind 9: the distributed periods and AcumulaSaldo
    bool carenciaFlex = false;  // kind 10: the flexible-grace list
};
LayoutFranquia layoutFranquia(int fichat, int limiteFt, int horasCap);

// Why a project line cannot be saved (a warning), checked in order; nullopt
// when it can.
std::optional<QString> recusaProjetoContrato(const ProjetoContrato& p);
// A movement group code stands for every movement of the group: the save
// asks first.
bool pedeConfirmacaoGrupoMovimento(const ProjetoContrato& p);

// Why a commission cannot be saved (a warning): the beneficiary before the
// type. nullopt when it can.
std::optional<QString> recusaComissaoContrato(const ComissaoContrato& c);
// "% de impostos a deduzir" belongs to a percentage on each invoice.
bool mostraImpostosComissao(const QString& sobre, const QString& tipoValor);

// The expense list shows and is read under every regime but "Despesas Livres".
bool mostraListaDespesas(int regime);

// What the editor of an authorised expense shows for its action and kind.
struct LayoutDespesa {
    bool valores = false;      // the value settings: only for "Permitida"
    bool limites = false;      // the limit fields: only above "Livre"
    bool valorLimite = true;   // "Valor limite da Despesa": not for the quantity kinds 6 and 7
    QString dicaQuantidade;    // the quantity editor's hint
};
LayoutDespesa layoutDespesa(const QString& autDesp, int despTipo);

} // namespace lavrix::contracts
