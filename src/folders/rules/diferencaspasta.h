#pragma once
// The installation differences of the folder screens that are behaviour
// rather than layout (which rows a list offers, which line a screen keeps,
// which step runs), kept as one table keyed by installation like the layout
// table of the folder screen: each row names the profiles it covers and the
// difference they get. A screen asks the table instead of comparing the
// installation's name itself.
#include "core/routines/ajusteperfil.h"

#include <QString>
#include <vector>

namespace lavrix::folders {

// The rows' profile patterns ("*", "A|B", "Ulmo*", "!A|B").
using core::PerfilAbrange;

enum class DiferencaPasta {
    // Other-party panel: the status line (the opposite role of the folder's
    // demand type) with its list.
    OutraParteStatus,
    // Other-party panel: the picker list starts filled with the other parties
    // of types 1 and 10.
    OutraParteListaTipos1e10,
    // ... with those of type 7.
    OutraParteListaTipo7,
    // Other-party panel: the free-text memo stays off and entering the
    // picker does not add the party.
    OutraParteMemoDesligado,
    // Folder tree: a selected row keeps the status colours.
    ArvoreSelecaoComCoresStatus,
    // Folder tree: text by focus, a closed process in bold red.
    ArvoreCoresProcesso,
    // Folder tree (with the colours of the process): an inactive folder in bold green.
    ArvoreInativaVerde,
    // Folder tree: a folder returned to the client in silver.
    ArvoreDevolvidaPrata,
    // Folder search: the search starts from the lawyer's own cost sector.
    PesquisaSetorDoAdvogado,
    // Folder search: starts on the first folder status with "sem unidade" unticked.
    PesquisaTodasAsPastasComUnidade,
    // Folder search: the linked-folders criterion starts ticked.
    PesquisaRelacionamento,
    // Folder search: the subject criterion ("Assunto que contenha todos os termos").
    PesquisaAssunto,
    // Folder search: the detailed page opens on its first tab with the active processes.
    PesquisaDetalhadaProcessosAtivos,
    // Folder search: the lawyer lists offer the active lawyers only.
    PesquisaSoAdvogadosAtivos,
    // Folder search: the loan list offers the lawyers who are not
    // correspondents and not blocked (otherwise the active ones).
    EmprestimoSemCorrespondentes,
    // Folder status lists: "Incinerada" and "Virtual" added.
    StatusIncineradaVirtual,
    // The folder's status list: "Principal" added.
    StatusPrincipal,
    // Movement display tab: the search bar over the descriptions.
    MovDisplayPesquisaDescricao,
    // Complement tab: the project types offered are those of the type prefix.
    ComplementoTipoPorPrefixo,
    // Complement tab: an edited folder picks among the active cost sectors only.
    ComplementoSetorAtivoNaEdicao,
    // Lawsuit tab: choosing the current lawsuit reloads the objects of the current distribution.
    ProcessoAtualRecarregaObjetos,
    // Lawsuit tab: deleting a lawsuit warns that its objects and movements go with it.
    ProcessoExclusaoAvisaObjetos,
    // Lawsuit tab: a new lawsuit starts on instance "0".
    ProcessoNovoInstanciaZero,
    // Options tab: the hours budget per instance.
    BudgetPorInstancia,
    // Lawyer lists: the correspondents are the lawyers of group "05".
    CorrespondentesPeloGrupo05,
    // Complement values: the tax value comes from the fees of the objects.
    ValorTributosHonorariosObjetos,
    // Complement values: with automatic correction of the objects, the tax
    // value is recalculated on opening even without "UsaValorCorrigidoTributos".
    ValorTributosCorrigidoSempre,
    // Complement values: the account picker offers the active accounts only.
    ContaSomenteAtivas,
    // Complement values: an account chosen while editing brings its client.
    ContaAjustaCliente,
};

using DiferencaInstalacao = core::LinhaDiferenca<DiferencaPasta>;

const std::vector<DiferencaInstalacao>& TabelaDiferencasPasta();

// Whether a row of the table gives the profile that difference.
bool TemDiferenca(const QString& perfil, DiferencaPasta diferenca);
bool TemDiferenca(const QString& perfil, DiferencaPasta diferenca, const std::vector<DiferencaInstalacao>& tabela);

} // namespace lavrix::folders
