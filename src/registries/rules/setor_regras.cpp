#include "registries/rules/setor_regras.h"

#include "core/access/access.h"
#include "platform/ui/prompt.h"

namespace lavrix::registries {

namespace {
const QString kTituloTroca = QStringLiteral("** TROCA DE CÓDIGO **");
}

bool RateioAtivo(const QVariant& status)
{
    const QString s = status.toString().trimmed().toLower();
    for (const char* sim : {"1", "s", "sim", "t", "true", "a", "ativo"})
        if (s == QLatin1String(sim)) return true;
    return false;
}

bool TrocaCodigoSetor(const QString& codigoInicial, const QString& codigo)
{
    return !codigoInicial.isEmpty() && codigoInicial != codigo;
}

bool ConsisteGravacaoSetor(db::Database& db, const db::RecordSet& setor, const QString& codigoInicial)
{
    const QString codigo = setor.value(QStringLiteral("Codigo")).toString();
    if (codigo.trimmed().isEmpty()) {
        ui::information(QStringLiteral("O código deve ser informado."));
        return false;
    }
    if (!core::PodeAlterarDadosAdm()) return false;
    const QVariant rateio = setor.value(QStringLiteral("Ident_Rate"));
    if (!rateio.isNull() && rateio.toString() != QLatin1String("0")) {
        const QVariant status = db.scalar(QStringLiteral("SELECT Status_Rate FROM Rirod_Rateio WHERE Ident_Rate = :r"),
                                          {{QStringLiteral("r"), rateio}});
        if (!RateioAtivo(status)) {
            ui::information(QStringLiteral("Não pode incluir rateio quando ele estiver inativo"));
            return false;
        }
    }
    if (TrocaCodigoSetor(codigoInicial, codigo)) {
        if (!ui::confirm(QStringLiteral("Confirma a troca do código de setor de %1 para %2").arg(codigoInicial, codigo),
                         kTituloTroca, ui::PromptKind::Warning, ui::Answer::No))
            return false;
        ui::warning(QStringLiteral("O procedimento de troca de código de Setor poderá ser demorado! Por favor aguarde a "
                                   "finalização."),
                    kTituloTroca);
    }
    return true;
}

} // namespace lavrix::registries
