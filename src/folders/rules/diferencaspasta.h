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
    // Folder record: the client column shows the client's own name.
    PastaClientePeloNome,
    // Folder record: a new folder starts with no registration date.
    PastaNovaSemDataCadastro,
    // Folder save: the cost sector's free field ("Flag_CampoLivre") names the
    // configurable field that takes the sector's value.
    PastaCampoLivreDoSetor,
    // Folder save: the unit is mandatory when the settings ask for it.
    PastaUnidadeObrigatoria,
    // Folder save: the identifier account is called the client's case.
    PastaContaComoCaso,
    // Folder save: the other-party memo keeps the state the screen gave it.
    PastaMantemMemoOutraParte,
    // Folder save: an empty description is filled in: 1 with the project
    // type's, 2 with the client, the project type and the process.
    PastaDescricaoAutomatica,
    // Folder save: a new folder needs its pole, and a defendant's is offered
    // a deadline.
    PastaPoloObrigatorio,
    // Folder delete: the access that allows it: 1 or 2 an access of the
    // installation's own (with the short confirmation) before the common one,
    // 3 only the installation's own.
    PastaExclusaoAcesso,
    // Folder delete: the record is marked as being deleted while it goes.
    PastaExclusaoMarcada,
    // Folder delete: the short wording of the kept-entries notice.
    PastaExclusaoAvisoCurto,
    // An inactive folder takes today as its closing date (status chosen in
    // the complement tab, or after a movement).
    PastaInativaDataSaida,
    // Movement tab: the list follows the lawsuit chosen in the lawsuit tab.
    MovListaPorDistribuicao,
    // Movement tab: lawyers of group "10" in sector "1.1.2" are offered only
    // the codes hidden from the client.
    MovCodigosOcultosGrupo10,
    // Movement tab: the lawyer list offers every lawyer.
    MovAdvogadosSemFiltro,
    // Movement tab: the lawyer list offers the lawyers not blocked (1), and
    // not correspondents either (2), instead of the active ones.
    MovAdvogadosNaoBloqueados,
    // Movement tab: a new movement needs a lawsuit and takes the latest one.
    MovExigeProcesso,
    // Movement tab: a new movement starts hidden from the client.
    MovNovaOcultaDoCliente,
    // Movement tab: a new movement's deadline column is now.
    MovNovaPrazoAgora,
    // Movement tab: after the follow-ups, the report annotation is offered.
    MovPedeAnotacao,
    // Movement tab: the folder is read again after a movement only with
    // "HabilitaDesempenhoPastas".
    MovRecarregaPastaComDesempenho,
    // Movement tab: deleting a movement with a file asks first.
    MovExclusaoConfirmaArquivo,
    // Movement tab: the document fields lock once the digitisation file is
    // made, and the restricted lawyer's movements hide them.
    MovDocumentoTravado,
    // Movement tab: the restricted lawyer's movement locks its lawyer.
    MovAdvogadoRestritoTravado,
    // Folder tree: the project type stands where the description was
    // (2: captioned "Tipo Ação").
    ArvoreTipoNoLugarDaDescricao,
    // Folder tree: the identifier account's column, fourth.
    ArvoreContaIdent,
    // Folder tree: the responsible lawyer and the rite columns.
    ArvoreResponsavelERito,
    // Folder tree: the columns in the workflow order after the folder code.
    ArvoreOrdemWorkflow,
    // Lawsuit tab: a lawsuit may be edited while the folder is.
    ProcessoEditaComPastaEmEdicao,
    // Lawsuit tab: a lawsuit in a small-claims court ("JUIZADO") marks the
    // folder as not billed.
    ProcessoJuizadoNaoCobra,
    // Lawsuit tab: the current lawsuit filters the movements and reloads the objects.
    ProcessoAtualFiltraMovimentos,
    // Complement tab: the insurer's fields (policy, branch, product, losses).
    ComplementoDadosSeguradora,
    // Complement values: the claim value is entered through its history.
    ValorCausaPeloHistorico,
    // Co-litigants: the non-clients come from the pre-registration.
    LitisPreCadastro,
    // Co-litigants: every field is required and other folders with the same
    // co-litigant are told before the save.
    LitisConfereExistentes,
    // Co-litigants: a saved non-client is added to the other-party text.
    LitisNaoClienteNaOutraParte,
    // Co-litigants: deleting a non-client takes the installation's own access.
    LitisExclusaoAcessoProprio,
    // Folder copy: the copy gets its first physical folder.
    CopiaPastaFisica,
    // The first free field has a control of its own and is searched by its start.
    CampoLivre1Proprio,
    // Folder search: the process numbers are searched without their symbols.
    PesquisaNumerosSemSimbolos,
    // Folder search: the last inserted folders join the criteria with AND
    // when a process status is chosen.
    PesquisaUltimasPeloStatusProcesso,
    // Quick folder screens: a time sheet from a movement takes the movement
    // code's description (1) or no text (2) instead of the movement's.
    FichaMovimentoLeveTexto,
    // Lawyer picker: the candidates by lawyer group (1: partners "01"/"02",
    // trainees "03", correspondents apart; 2: "4" to "9", trainees "10").
    SeletorAdvogadosPorGrupo,
    // Simplified folder screen: the movement's digitisation file button.
    PastaSimplificadaDigitaliza,
    // Lawyers tab: the responsible lawyers are those shown in folders, not
    // correspondents and not blocked (instead of the active ones).
    AdvogadosSemCorrespondentes,
    // Lawyers tab: the partner list offers the lawyers not blocked.
    SocioNaoBloqueado,
    // Lawyers tab: the partner is "Sócio" and the office "Coordenador".
    SocioComoCoordenador,
    // Other-party register: its own access (1 and 2: one per installation).
    OutraParteAcessoProprio,
    // Other-party register: a renamed party renames its co-litigant rows.
    OutraParteRenomeiaLitis,
    // Simplified folder save: an inactivated folder is checked against its
    // expenses ("Ok p/ Cobrança" refuses, others ask).
    PastaInativaConfereDebites,
    // Folder listing: the active/passive column.
    ListagemAtivoPassivo,
    // Quick folder screens: the rite (list column, search filter, field) and
    // the requester's box, whose e-mail and notes a save then requires.
    PastaLeveRitoESolicitante,
    // Quick folder screens: the account and other-party search filters and
    // the other party chosen from its register.
    PastaLeveContaOutraParte,
    // Quick folder screens: the project types follow the client's language.
    PastaLeveTiposEmIngles,
    // Quick folder screens: an expense's text starts with the project type's
    // English description.
    DebiteTextoTipoIngles,
};

using DiferencaInstalacao = core::LinhaDiferenca<DiferencaPasta>;

const std::vector<DiferencaInstalacao>& TabelaDiferencasPasta();

// The value of the row giving the profile that difference; 0 when none does.
int ValorDiferenca(const QString& perfil, DiferencaPasta diferenca);

// Whether a row of the table gives the profile that difference.
bool TemDiferenca(const QString& perfil, DiferencaPasta diferenca);
bool TemDiferenca(const QString& perfil, DiferencaPasta diferenca, const std::vector<DiferencaInstalacao>& tabela);

} // namespace lavrix::folders
