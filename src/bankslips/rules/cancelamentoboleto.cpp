#include "bankslips/rules/cancelamentoboleto.h"

#include "platform/text/texthelpers.h"
#include "bankslips/data/boletodados.h"
#include "bankslips/record/boleto.h"
#include "core/audit/audit.h"
#include "platform/db/dberror.h"
#include "platform/ui/prompt.h"

#include <stdexcept>

namespace lavrix::bankslips {

namespace {

int idDoBoleto(const QString& boleto)
{
    bool ok = false;
    const int id = boleto.trimmed().toInt(&ok);
    if (!ok) throw std::invalid_argument("'" + boleto.toStdString() + "' is not a slip id");
    return id;
}
} // namespace

bool CancelarBoleto(db::Database& db, const QString& boleto, bool peloBanco, const QString& usuario)
{
    if (boleto.trimmed().isEmpty()) {
        core::GravaSegNaConexao(db, usuario, text::s("GerBolRegras"), text::s("CancelarBoletoVazio"), boleto, QString(), QString());
        return false;
    }
    return CancelarBoleto(db, idDoBoleto(boleto), peloBanco, usuario);
}

bool CancelarBoleto(db::Database& db, int boleto, bool peloBanco, const QString& usuario)
{
    const QString id = QString::number(boleto);
    try {
        db::Transaction t(db);
        LiberaNFsDoBoleto(db, boleto);
        LiberaCPRsDoBoleto(db, boleto);
        MarcaBoletoCancelado(db, boleto, peloBanco ? BoletoCanceladoBanco : BoletoCancelado, usuario);
        core::GravaSegNaConexao(db, usuario, text::s("GerBolRegras"), text::s("CancelarBoleto"), id, QString(), QString());
        t.commit();
        return true;
    } catch (const db::DbError& e) {
        ui::error(text::s("Erro ao tentar cancelar o boleto.") + QLatin1Char('\r') + e.text());
        try {
            core::GravaSegNaConexao(db, usuario, text::s("GerBolRegras"), text::s("ErroCancelarBoleto"), id, QString(), QString(), {},
                                    e.text());
        } catch (const db::DbError&) {
            // The caller's transaction itself failed: the message was shown.
        }
        return false;
    }
}

int RetornaSituacaoBoleto(db::Database& db, const QString& boleto) { return RetornaSituacaoBoleto(db, idDoBoleto(boleto)); }

int RetornaSituacaoBoleto(db::Database& db, int boleto) { return LeSituacaoBoleto(db, boleto).value_or(-1); }

} // namespace lavrix::bankslips
