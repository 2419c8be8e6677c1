#include "shell/config/emailautoregras.h"

#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"

namespace lavrix::shell {

QString textoContaManualSemSeguranca()
{
    return QStringLiteral("Uma conta do tipo tManual precisa de SSL ou TLS: sem eles o usuário e a senha "
                          "atravessariam a rede sem proteção.\rMarque SSL ou TLS antes de gravar.");
}

bool contaManualSemSeguranca(const QString& tipo, bool ssl, bool tls)
{
    return tipo.trimmed().compare(QLatin1String("tManual"), Qt::CaseInsensitive) == 0 && !ssl && !tls;
}

bool anexaEnvioSemConta(db::Database& db, const QString& id, int codigoConfig, const QString& descricao, bool ativa)
{
    const int n = db.exec(QStringLiteral("UPDATE Rirod_EmailAutoConfigEnvio SET codigo_config = :cfg, descricao = :descr, "
                                         "ativa_envio = :ativa WHERE id = :id AND codigo_config IS NULL"),
                          {{QStringLiteral("cfg"), codigoConfig},
                           {QStringLiteral("descr"), descricao},
                           {QStringLiteral("ativa"), ativa ? 1 : 0},
                           {QStringLiteral("id"), id}});
    return n > 0;
}

QStringList camposSensiveisAlterados(const db::RecordSet& conta, bool senhaDigitada)
{
    QStringList campos;
    for (const char* nome : {"smtp", "usuario"}) {
        const db::Field& f = conta.fieldByName(QLatin1String(nome));
        if (f.value().toString().trimmed() != f.oldValue().toString().trimmed()) campos << QLatin1String(nome);
    }
    if (senhaDigitada) campos << QStringLiteral("senha");
    return campos;
}

void auditaAlteracaoConta(db::Database& db, const QString& codigo, const QStringList& campos)
{
    core::GravaSegNaConexao(db, core::session().userCode, QStringLiteral("EmailAutoConfig"),
                            QStringLiteral("Alteração de conta de e-mail automático"), codigo,
                            campos.join(QLatin1Char(',')), QString());
}

} // namespace lavrix::shell
