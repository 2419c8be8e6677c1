#pragma once
// The installation's own behaviour of the agenda, kept as one table: each
// row names the installations it covers and one difference of the agenda's
// rules or screens from the common behaviour. An installation without a row
// for a difference behaves as every other one.
#include "core/routines/ajusteperfil.h"

#include <QString>
#include <vector>

namespace lavrix::agenda {

enum class DiferencaAgenda {
    // "Prazo Para" offers every lawyer visible in the agenda who is not
    // blocked, not only the active ones.
    AdvogadoNaoBloqueado,
    // The movement entry lists the lawyers not blocked, correspondents aside.
    MovimentacaoAdvogadoNaoBloqueado,
    // The save does not check that the inserter and the lawyer are active.
    SemChecarAdvogadoAtivo,
    // Entries, copies, compliance and read marks only within the user's own
    // cost sector and unit (unless the access code or the sector's new rule
    // allows); service orders close for who receives back-office orders.
    SomenteSetorUnidade,
    // Anyone may comply with another lawyer's deadline.
    CumpreDeOutroAdvogado,
    // "Deseja realmente cumprir o prazo?" before a compliance.
    ConfirmaCumprimento,
    // The client's external code names the client in the listing, and the
    // grid shows the external movement number.
    CodigosExternos,
    // The calendar subject begins with the case number and ends with the
    // movement.
    AssuntoPeloProcesso,
    // The agenda opens checking the user's own deadlines.
    AbreChecandoPrazos,
    // A new entry warns this many days before (valor).
    AvisoDiasPadrao,
    // The grid shows "Prazo_Hoje" instead of "Prazo".
    PrazoHojeNaGrade,
    // A new entry's inserter is the user's own lawyer, left empty when that
    // lawyer is not in the list.
    InseridoPeloUsuario,
    // ... and the list is locked while the user's lawyer is in it.
    InseridoPorFixo,
    // The observation stays editable after the entry is inserted.
    ObsSempreEditavel,
    // No lawyer locate buttons beside "Inserido Por" and "Prazo Para".
    SemLocalizarAdvogado,
    // The search starts filtered by the user's own lawyer.
    FiltraAdvogadoDoUsuario,
    // The pending count of the start check leaves out what the user only
    // inserted.
    PendentesSemInseridoPor,
    // A new entry opened from another screen takes the unit that screen passed.
    UnidadeRepassada,
    // Mining captions: copy lawyers are "Gestor", the search and listing
    // speak of permits and DNPM case numbers.
    RotulosMineracao,
    // The group of lawyers (valor, as its two-digit code) may delete any
    // entry without the access code.
    GrupoApagaPrazo,
    // Deleting an entry asks the installation's own access code.
    CodigoProprioApagaPrazo,
    // No "Inserir Observação" in the delegation strip.
    SemInserirObservacao,
    // Delegating another lawyer's entry asks the installation's own access
    // code instead of the administrator's; an observation asks that code
    // for any entry, the user's own included.
    DelegaPeloCodigoProprio,
    // The entry's date ("Data") is not editable.
    DataInsercaoFixa,
    // The listing's columns start with the flag, today's deadline and the hour.
    ColunasPeloPrazoDoDia,
    // The listing's columns start with the deadline (as the GridPrazosHC
    // parameter orders them).
    ColunasPeloPrazo,
    // The search may order by client ("Cliente" in "Ordenação").
    OrdemPorCliente,
    // The printed listing is the installation's own (its own read of the
    // entries and its own layout).
    RelatorioProprio,
    // The service-order dialog warns that orders asked after noon are
    // carried out the next day.
    AvisoDiligenciaAposMeioDia,
    // The listing's cells: today's and the next days' deadlines in their
    // own colours, every other row shaded.
    CoresPeloPrazoDoDia,
    // The listing's cells: every cell in bold, the colours left as they are.
    CelulasEmNegrito,
    // The listing's cells: black on white, without the flag's and the
    // correspondent's colours.
    SemCoresDoFlag,
};

// Rows name the installations by the patterns of core::PerfilAbrange.
using AjusteAgenda = core::LinhaDiferenca<DiferencaAgenda>;

const std::vector<AjusteAgenda>& TabelaAjusteAgenda();

// The row of the table for the installation and the difference; nullptr
// when the installation behaves as every other one.
const AjusteAgenda* AjusteDaAgenda(const QString& instalacao, DiferencaAgenda diferenca);
inline bool TemAjusteAgenda(const QString& instalacao, DiferencaAgenda diferenca)
{
    return AjusteDaAgenda(instalacao, diferenca) != nullptr;
}

} // namespace lavrix::agenda
