/*
 * Passes labour checks and deletions from the folder screen to the labour module and turns the
 * outcome into a bool after telling the user of a problem; the tab flag is read straight from the
 * movement code's row.
 */
#include "folders/tabs/trabalhistapasta.h"

#include "folders/data/dadospasta.h"
#include "core/audit/audit.h"
#include "core/routines/log.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/modulotrabalhista.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

} // namespace

bool ValidaCamposTrabalhistas(db::Database& db, const QString& codMov, int idPasta)
{
    core::ModuloTrabalhista* modulo = core::service<core::ModuloTrabalhista>();
    if (!modulo) return true;
    // A folder not found becomes an empty record, so the check still runs by idPasta, with blank
    // code and client in the audit row.
    const Pasta registro = dados::lePastaPorId(db, idPasta).value_or(Pasta{});
    const QString& pasta = registro.codigo;
    const QString& cliente = registro.cliente;
    const QStringList faltando = modulo->RequisitosFaltando(db, codMov, pasta, idPasta);
    if (faltando.isEmpty()) return true;
    core::GravaSeg(s("Trabalhista"), s("Mensagem"), pasta, s("Campos obrigatórios para Mov : ") + codMov, cliente);
    ui::warning(modulo->MensagemFaltando(faltando));
    return false;
}

bool ExibeAbaTrabalhista(db::Database& db, const QString& codMov)
{
    const QVariant v = db.scalar(s("SELECT exibi_aba_trabalhista FROM Rirod_codmov WHERE Codigo = :cod"), {{s("cod"), codMov}});
    return v.isValid() && !v.isNull() && v.toInt() != 0;
}

bool ExcluiRegistroTrabalhista(db::Database& db, int id, QWidget* form)
{
    // Fetched outside the try: only database errors from the deletion itself are handled here.
    core::ModuloTrabalhista& modulo = core::requireService<core::ModuloTrabalhista>();
    try {
        modulo.ApagaRegistro(db, id);
        return true;
    } catch (const db::DbError& e) {
        // Tried first, so a lost connection is neither logged nor reported again here.
        if (core::TrataErroRede(form, e)) return false;
        core::GravaLog({}, s("LogLavrix"), s(" Log Componente [ ") + e.text() + s("]"));
        ui::error(s("Erro ao excluir registro : ") + e.text());
        return false;
    }
}

} // namespace lavrix::folders
