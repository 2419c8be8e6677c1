#include "shell/parameters/parametrosnomeados.h"

#include "core/datamodule/parametrossegredo.h"
#include "core/datamodule/tdatam_ger.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

namespace lavrix::shell {

namespace {

const QString kSqlTodos = QStringLiteral("SELECT * FROM Rirod_Parametros ORDER BY CodParametro");

// The first row of the name, as every reader takes it.
QVariant leColuna(db::Database& db, const QString& coluna, const QString& sigla)
{
    auto q = db.select(QStringLiteral("SELECT %1 FROM Rirod_Parametros WHERE lower(SiglaParametro) = lower(:s) "
                                      "ORDER BY CodParametro").arg(coluna),
                       {{QStringLiteral("s"), sigla}});
    return q.next() ? q.value(0) : QVariant();
}

[[noreturn]] void falha(const QString& sigla, const QString& mensagem)
{
    ui::error(QStringLiteral("Não foi possível gravar o parâmetro %1.\r%2").arg(sigla, mensagem));
    throw ui::Abort();
}

} // namespace

const QList<ParametroTela>& parametrosTela()
{
    static const QList<ParametroTela> lista{
        {"CNPJ_NovaLima", TipoParametroTela::Texto},
        {"InscricaoM_NL", TipoParametroTela::Texto},
        {"RPS_NL_Codigo_Municipio", TipoParametroTela::Texto},
        {"CodigoCNAENovaLima", TipoParametroTela::Texto},
        {"TipoServicoNovaLima", TipoParametroTela::Texto},
        {"Senha_NovaLima", TipoParametroTela::Texto},
        {"FraseSecreta_NovaLima", TipoParametroTela::Texto},
        {"Certificado_NovaLima", TipoParametroTela::Texto},
        {"SenhaCertificadoDigital", TipoParametroTela::Texto},
        {"SchemaNFSe_NL", TipoParametroTela::Texto},
        {"RPS_NL_Ultimo_Numero", TipoParametroTela::Numero},
        {"RPS_NL_Ultimo_Lote", TipoParametroTela::Numero},
        {"AbaProdutoPastas", TipoParametroTela::Logico},
        {"AbaTrabalhistaPastas", TipoParametroTela::Logico},
    };
    return lista;
}

ValoresParametros LeParametrosTela(db::Database& db)
{
    ValoresParametros valores;
    for (const ParametroTela& p : parametrosTela()) {
        const QString sigla = QLatin1String(p.sigla);
        switch (p.tipo) {
        case TipoParametroTela::Texto:
            valores.insert(sigla, core::ParametroSegredo(sigla) ? QString()
                                                                : leColuna(db, QStringLiteral("ParametroStr"), sigla).toString());
            break;
        case TipoParametroTela::Numero: {
            const QVariant v = leColuna(db, QStringLiteral("ParametroInt"), sigla);
            valores.insert(sigla, QString::number(v.isNull() ? 0 : v.toLongLong()));
            break;
        }
        case TipoParametroTela::Logico:
            valores.insert(sigla, leColuna(db, QStringLiteral("ParametroBool"), sigla).toString() == QLatin1String("V"));
            break;
        }
    }
    return valores;
}

bool ParametroGravado(db::Database& db, const QString& sigla)
{
    return !leColuna(db, QStringLiteral("ParametroStr"), sigla).toString().isEmpty();
}

void GravaParametrosTela(db::Database& db, const ValoresParametros& valores)
{
    {
        db::Transaction t(db);
        for (const ParametroTela& p : parametrosTela()) {
            const QString sigla = QLatin1String(p.sigla);
            if (!valores.contains(sigla)) continue;
            const QVariant valor = valores.value(sigla);
            try {
                switch (p.tipo) {
                case TipoParametroTela::Texto: {
                    QString texto = valor.toString();
                    if (core::ParametroSegredo(sigla)) {
                        // An empty secret keeps the stored one (sealed when stored in clear).
                        const QString gravado = leColuna(db, QStringLiteral("ParametroStr"), sigla).toString();
                        texto = core::ParametroSegredoParaGravar(texto, gravado);
                        if (texto == gravado) continue;
                    }
                    db.exec(QStringLiteral("UPDATE Rirod_Parametros SET ParametroStr = :ParametroStr "
                                           "WHERE SiglaParametro = :SiglaParametro"),
                            {{QStringLiteral("ParametroStr"), texto}, {QStringLiteral("SiglaParametro"), sigla}});
                    break;
                }
                case TipoParametroTela::Numero: {
                    const QString texto = valor.toString().trimmed();
                    bool ok = false;
                    const int numero = texto.toInt(&ok);
                    if (!ok) falha(sigla, QStringLiteral("'%1' não é um valor inteiro válido.").arg(texto));
                    db.exec(QStringLiteral("UPDATE Rirod_Parametros SET ParametroStr = :ParametroStr, "
                                           "ParametroInt = :ParametroInt WHERE SiglaParametro = :SiglaParametro"),
                            {{QStringLiteral("ParametroStr"), texto},
                             {QStringLiteral("ParametroInt"), numero},
                             {QStringLiteral("SiglaParametro"), sigla}});
                    break;
                }
                case TipoParametroTela::Logico:
                    db.exec(QStringLiteral("UPDATE Rirod_Parametros SET ParametroBool = :ParametroBool "
                                           "WHERE SiglaParametro = :SiglaParametro"),
                            {{QStringLiteral("ParametroBool"), valor.toBool() ? QStringLiteral("V") : QStringLiteral("F")},
                             {QStringLiteral("SiglaParametro"), sigla}});
                    break;
                }
            } catch (const db::DbError& e) {
                falha(sigla, e.text());
            }
        }
        t.commit();
    }
    core::datamGer().AtualizarParametros();
}

QString sqlLocalizaParametros(const QString& texto, bool decrescente)
{
    const QString ordem = decrescente ? QStringLiteral(" DESC") : QString();
    if (texto.isEmpty()) return kSqlTodos + ordem;
    return QStringLiteral("SELECT * FROM Rirod_Parametros WHERE (fold(SiglaParametro) LIKE fold(:val) ESCAPE '!' "
                          "OR fold(TipoParametro) LIKE fold(:val) ESCAPE '!' OR fold(DescParametro) LIKE fold(:val) "
                          "ESCAPE '!') ORDER BY CodParametro") + ordem;
}

QVariant valorLocalizaParametros(const QString& texto)
{
    QString p;
    for (const QChar c : texto) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('!')) p += QLatin1Char('!');
        p += c;
    }
    return QStringLiteral("%") + p + QStringLiteral("%");
}

} // namespace lavrix::shell
