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
    // The lawyer lists of the folder screen and its search offer the active
    // lawyers only.
    SoAdvogadosAtivos,
    // Folder search: the loan list offers the lawyers who are not
    // correspondents and not blocked (otherwise the active ones).
    EmprestimoSemCorrespondentes,
    // Folder search: Enter in a criterion searches (whatever PesquisaPastaEnter says).
    PesquisaComEnter,
    // Folder search: the process-number boxes show what was searched.
    PesquisaMostraNumerosProcesso,
    // Folder screen: the client's reference is a demand number with its
    // numbering button and its own access.
    ReferenciaNumeroDemanda,
    // Folder screen: deadlines, time sheets and expenses of a folder need
    // the deadline access (told once), their buttons off otherwise.
    LancamentosExigemAcessoPrazo,
    // Folder screen: the "Movimentação (Display)" tab shows.
    AbaMovimentacaoDisplay,
    // Folder screen: any client may be picked for a new folder.
    ClienteQualquerNaInsercao,
    // Folder screen: the sector picker offers the active sectors of the unit.
    SetorAtivoDaUnidade,
    // Folder screen: the sector picker of the unit in its own form.
    SetorDaUnidadeProprio,
    // Folder tree: several folders may be chosen (the physical-folder labels).
    ArvoreSelecaoMultipla,
    // Movement grid: the time-sheet column shows (whatever MostraFTMovimentacaoPasta says).
    MovimentacaoColunaFicha,
    // Complement values: the corrected value is a tax value, always shown.
    ValorCorrigidoTributos,
    // Complement values: the corrected value's button shows even where the
    // objects correct themselves.
    ValorCorrigidoBotaoSempre,
    // Entries from a folder (time sheets, expenses, deadlines):
    // the expense's text starts with the description and the process
    // (valor 1) or, from the folder, with the other party (valor 2);
    DebiteTextoInicio,
    // the expense names the principal folder and its original process;
    DebitePastaPrincipal,
    // an expense from a movement carries the movement's description;
    DebiteObservacoesMovimento,
    // the insurer's lines (claim, branch, product) follow;
    LancamentoDadosSeguradora,
    // the entries carry the installation's own summary text;
    LancamentoTextoProprio,
    // the time sheet's text: 1 the installation's own, 2 the short text,
    // 3 the case, process and division; from a movement or from the folder;
    FichaMovimentoTexto,
    FichaPastaTexto,
    // a time sheet from a movement keeps the folder's sector;
    FichaMovimentoSetorDaPasta,
    // a time sheet from a movement is today's and the logged user's, in
    // his sector; from the folder, in his sector;
    LancamentoDoUsuario,
    // a time sheet from the folder names no lawyer;
    FichaPastaSemAdvogado,
    // a time sheet from the folder takes the movement shown;
    FichaPastaDoMovimento,
    // a time sheet from the folder is in the logged user's sector when the
    // lawyer's sector is used;
    FichaPastaSetorDoUsuario,
    // an expense from a movement is the logged lawyer's (1 always, 2 when
    // the movement names none);
    DebiteAdvogadoLogado,
    // one time sheet per movement;
    FichaUnicaPorMovimento,
    // the deadline takes the folder's unit;
    PrazoUnidadeDaPasta,
    // the movement's document is digitised.
    MovimentoDigitaliza,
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
    // Complement values: the tax value's kind (its caption and list) shows.
    ValorTipoTributosVisivel,
    // Objects tab: the objects belong to the folder's current lawsuit (a
    // lawsuit first, the list of the current one, a new object on it).
    ObjetosPorProcesso,
    // Objects tab: a new object takes the folder's loss possibility.
    ObjetoPossibilidadeDaPasta,
    // Objects tab: the final value is the probable value less the arbitrated one.
    ObjetoValorFinalCalculado,
    // Objects tab: after a save or delete the folder's totals are summed
    // again and the objects tab comes to the front.
    ObjetosTotalizamPasta,
    // Complement values: the account picker offers the active accounts only.
    ContaSomenteAtivas,
    // Complement values: an account chosen while editing brings its client.
    ContaAjustaCliente,
};

using DiferencaInstalacao = core::LinhaDiferenca<DiferencaPasta>;

const std::vector<DiferencaInstalacao>& TabelaDiferencasPasta();

// The value of the row giving the profile that difference; 0 when none does.
int ValorDiferenca(const QString& perfil, DiferencaPasta diferenca);

// Whether a row of the table gives the profile that difference.
bool TemDiferenca(const QString& perfil, DiferencaPasta diferenca);
bool TemDiferenca(const QString& perfil, DiferencaPasta diferenca, const std::vector<DiferencaInstalacao>& tabela);

} // namespace lavrix::folders
