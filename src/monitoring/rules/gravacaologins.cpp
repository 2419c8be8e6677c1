/*
 * Saves court logins and the entries of the intimations schedule, reporting through one
 * SaidaGravacao. A rule broken by the input comes back in aviso, an exception from the store in
 * erro, and a success sets gravado and the id, so the caller decides what to show. Field checks
 * run before the database is touched, and audit rows written here come after the store call has
 * succeeded.
 */
#include "monitoring/rules/gravacaologins.h"

#include "core/audit/audit.h"
#include "core/routines/crypt.h"
#include "platform/db/dberror.h"
#include "core/routines/log.h"
#include "platform/text/texthelpers.h"

#include <exception>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;

// A database error carries its own text; for other exceptions what() is read as UTF-8, which keeps
// accented letters intact.
QString textoErroGravacao(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->text();
    return QString::fromUtf8(e.what());
}

// Fills in just the message and title, leaving erro, gravado and the id at their defaults, so a
// refusal cannot be mistaken for a save.
SaidaGravacao recusaGravacao(const QString& aviso, const QString& titulo = {})
{
    SaidaGravacao r;
    r.aviso = aviso;
    r.titulo = titulo;
    return r;
}

// The day and hour of an audit row: "2 - 08:00".
QString diaHoraAuditoria(int dia, const QString& hora) { return QString::number(dia) + s(" - ") + hora; }

} // namespace

QString MensagemErroGravacao(const QString& detalhe)
{
    return s("Não foi possível salvar o registro. \nErro encontrado: ") + detalhe;
}

QString MensagemSenhaIrrecuperavel()
{
    return s("A senha contém caracteres que não podem ser guardados. Use letras, números e símbolos comuns.");
}

// Days count from 1 on Sunday, so 2 is "Segunda-Feira" and 7 is "Sábado"; 0 or 8 gives an empty
// text instead of reading outside the table.
QString NomeDiaSemana(int dia)
{
    static const char* const nomes[] = {"Domingo", "Segunda-Feira", "Terça-Feira", "Quarta-Feira",
                                        "Quinta-Feira", "Sexta-Feira", "Sábado"};
    return dia >= 1 && dia <= 7 ? s(nomes[dia - 1]) : QString();
}

SaidaGravacao GravarTribunalSenha(db::Database& db, const LoginTribunal& login)
{
    if (login.tribunal.trimmed().isEmpty()) return recusaGravacao(s("Favor selecionar o tribunal !"));
    if (login.usuario.trimmed().isEmpty()) return recusaGravacao(s("Favor digitar o usuário !"));
    if (login.senha.isEmpty()) return recusaGravacao(s("Favor digitar a senha !"));
    // A password that would not come back identical after encryption is refused before any write,
    // since the stored form would later yield a different one.
    if (!core::crypt::restoresExactly(login.senha)) return recusaGravacao(MensagemSenhaIrrecuperavel());
    SaidaGravacao r;
    try {
        if (TribunalRoboConfigurado(db, login.tribunal, login.id)) return recusaGravacao(s("Tribunal já configurado na lista !"));
        LoginTribunal l = login;
        // The type is set on a copy, whatever the caller passed: 1 for logins saved here, 2 for
        // those saved by GravaLoginIntimacao.
        l.tipo = 1;
        r.id = GravaLoginTribunal(db, l);
        r.gravado = true;
    } catch (const std::exception& e) {
        r.erro = MensagemErroGravacao(textoErroGravacao(e));
    }
    return r;
}

SaidaGravacao GravaLoginIntimacao(db::Database& db, const LoginTribunal& login)
{
    if (login.tribunal.trimmed().isEmpty()) return recusaGravacao(s("O campo Tribunal não está preenchido."));
    if (login.usuario.trimmed().isEmpty()) return recusaGravacao(s("O campo Usuário não está preenchido."));
    if (login.senha.isEmpty()) return recusaGravacao(s("O campo Senha não está preenchido."));
    // Only 1 and 2 are valid choices; 0 or any other number is reported as not filled in.
    if (login.modalidade != 1 && login.modalidade != 2) return recusaGravacao(s("O campo Modalidade não está preenchido."));
    if (!core::crypt::restoresExactly(login.senha)) return recusaGravacao(MensagemSenhaIrrecuperavel());
    SaidaGravacao r;
    try {
        LoginTribunal l = login;
        l.tipo = 2;
        r.id = GravaLoginTribunal(db, l);
        r.gravado = true;
    } catch (const std::exception& e) {
        // Leaves before the audit call, so a failed save produces no "Gravar" row.
        r.erro = MensagemErroGravacao(textoErroGravacao(e));
        return r;
    }
    core::GravaSeg(s("TribunalSenha"), s("Gravar"), login.tribunal, login.usuario, {});
    return r;
}

// An idHora of 0 asks for a new entry; any other value names the entry whose hour is changed. The
// result returns the day actually used, which may differ from the one requested.
SaidaGravacao GravaEntradaAgenda(db::Database& db, const PedidoAgenda& pedido)
{
    if (pedido.idLogin == 0) return recusaGravacao(s("O campo Usuário não está preenchido."));
    if (pedido.hora.isEmpty()) return recusaGravacao(s("Favor selecionar a hora de execução da agenda."));
    // The request carries the hour alone, so "08" becomes "08:00", the form used for the duplicate
    // check, the store and the audit.
    const QString hora = pedido.hora + s(":00");
    SaidaGravacao r;
    try {
        // An edited entry keeps its stored day, whatever the caller holds.
        const int dia = pedido.idHora != 0 ? DiaDaEntradaAgenda(db, pedido.idHora) : pedido.diaSemana;
        // Checked with the day resolved above, and the refusal names that same day, so the message
        // matches the entry that was compared.
        if (EntradaAgendaExiste(db, pedido.idLogin, dia, hora, pedido.idHora))
            return recusaGravacao(s("Tribunal/Usuário/Dia/Hora Execução já cadastrada.\n\nTribunal     : ") + pedido.tribunal
                              + s("\nUsuário      : ") + pedido.usuario + s("\nDia          : ") + NomeDiaSemana(dia)
                              + s("\nHora execução: ") + hora,
                          s("Atenção!!!"));
        if (pedido.idHora == 0) {
            r.id = InsereEntradaAgenda(db, pedido.idLogin, dia, hora).idHora;
        } else {
            AlteraHoraAgenda(db, pedido.idHora, hora);
            r.id = pedido.idHora;
        }
        r.gravado = true;
        r.diaSemana = dia;
    } catch (const std::exception& e) {
        r.erro = MensagemErroGravacao(textoErroGravacao(e));
        // The failure is reported twice: the caller gets it in erro for display and the log keeps
        // the same detail.
        core::GravaLog({}, {}, s("[AgendaIntimacao] Erro ao gravar o registro de agendamento de intimação : ") + textoErroGravacao(e));
        return r;
    }
    // This row covers the change of an existing entry; an insert skips it.
    if (pedido.idHora != 0)
        core::GravaSeg(s("TribunalSenhaAgenda"), s("Gravar"), pedido.tribunal, diaHoraAuditoria(r.diaSemana, hora), {});
    return r;
}

// A failure is logged and swallowed. The function returns nothing, so a caller that must know
// whether the entry is gone has to read the schedule again.
void ExcluiEntradaAgenda(db::Database& db, const EntradaAgenda& entrada, const QString& tribunal)
{
    try {
        ApagaHoraAgenda(db, entrada.idHora);
        // Placed after the deletion inside the same try, so an entry whose deletion throws is not
        // recorded as removed.
        core::GravaSeg(s("AgendaIntimacacaoHE"), s("Excluir"), tribunal, diaHoraAuditoria(entrada.diaSemana, entrada.hora), {});
    } catch (const std::exception& e) {
        core::GravaLog({}, {}, s("[AgendaIntimacao] Erro ao tentar excluir um agendamento : ") + textoErroGravacao(e));
    }
}

} // namespace lavrix::monitoring
