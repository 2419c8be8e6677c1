#include "core/routines/bloqueiolancamento.h"

#include "core/routines/leiturasdaexecucao.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

namespace lavrix::core {

namespace {

int parametroInteiro(db::Database& db, const QString& nome)
{
    return lidoNaExecucao(db, "ParametroInteiro", nome, [&] {
        db::Query q = db.select(QStringLiteral("SELECT ParametroInt FROM Rirod_Parametros WHERE fold(SiglaParametro) = fold(:s) "
                                               "ORDER BY CodParametro"),
                                {{QStringLiteral("s"), nome}});
        return q.next() ? q.value(0).toInt() : 0;
    });
}

// The folder's or contract's state, read once per run: by the kind of test
// and its one value (the statement and its parameter made only when read).
bool existe(db::Database& db, const char* teste, const QString& valor, QLatin1String sql, QLatin1String parametro)
{
    return lidoNaExecucao(db, teste, valor, [&] {
        return db.scalar(sql + QStringLiteral(" LIMIT 1"), {{parametro, valor}}).isValid();
    });
}

struct Aviso {
    QString texto;
    QString titulo;
};

} // namespace

int bloqueiaLancamento(db::Database& db, const QString& tipo, const QString& numero, const QString& cliente)
{
    const QString t = tipo.trimmed().toLower();
    if (t == QLatin1String("contrato")) {
        // Contract states 0, 2, 3 and 4 are not in force.
        const bool foraDeVigencia =
            numero.trimmed().isEmpty()
                ? existe(db, "BloqueioContratoMaster", cliente,
                         QLatin1String("SELECT 1 FROM Rirod_Contratos WHERE Cliente = :c AND Master = 1 AND Status IN (0, 2, 3, 4)"),
                         QLatin1String("c"))
                : existe(db, "BloqueioContrato", numero.trimmed(),
                         QLatin1String("SELECT 1 FROM Rirod_Contratos WHERE CAST(Numero AS VARCHAR(20)) = :n AND Status IN (0, 2, 3, 4)"),
                         QLatin1String("n"));
        return foraDeVigencia ? parametroInteiro(db, QStringLiteral("BloqueiaLancContrato")) : 0;
    }
    if (t == QLatin1String("pastas"))
        return existe(db, "BloqueioPastaInativa", numero,
                      QLatin1String("SELECT 1 FROM Rirod_Pastas WHERE Codigo_Comp = :n AND Status = 'Inativa'"), QLatin1String("n"))
                   ? parametroInteiro(db, QStringLiteral("BloqueiaLancPastaInativa"))
                   : 0;
    if (t == QLatin1String("processo"))
        return existe(db, "BloqueioProcessoEncerrado", numero,
                      QLatin1String("SELECT 1 FROM Rirod_Pastas WHERE Codigo_Comp = :n AND StatusPrc = 'Encerrado'"), QLatin1String("n"))
                   ? parametroInteiro(db, QStringLiteral("BloqueiaLancProcessoEnc"))
                   : 0;
    return 0;
}

bool VerificaBloqueioLancamento(db::Database& db, const QString& tipo, const QString& numero, const QString& cliente)
{
    int modo = 0;
    try {
        modo = bloqueiaLancamento(db, tipo, numero, cliente);
    } catch (const db::DbError& e) {
        ui::reportException(nullptr, e);
        return false;
    }
    if (modo != 1 && modo != 2) return true;
    const QString t = tipo.trimmed().toLower();
    Aviso aviso;
    if (t == QLatin1String("contrato"))
        aviso = {QStringLiteral("Atenção, o contrato do lançamento não está em vigência."), QStringLiteral("Contrato")};
    else if (t == QLatin1String("pastas"))
        aviso = {QStringLiteral("Atenção, a pasta do lançamento está inativa."), QStringLiteral("Pasta")};
    else if (t == QLatin1String("processo"))
        aviso = {QStringLiteral("Atenção, a pasta do lançamento está com processo encerrado."), QStringLiteral("Pasta")};
    else
        return true;
    if (modo == 1)
        return ui::confirm(aviso.texto + QStringLiteral("\nDeseja continuar ?"), aviso.titulo, ui::PromptKind::Warning);
    ui::error(aviso.texto);
    return false;
}

bool VerificaBloqueioLancamento(const QString& tipo, const QString& numero, const QString& cliente)
{
    return VerificaBloqueioLancamento(database(), tipo, numero, cliente);
}

QString VerificaLimitePastasContrato(db::Database& db, const QString& contrato, const QString& pergunta,
                                     const QString& pastaAtual)
{
    if (contrato.trimmed().isEmpty()) return {};
    // The folder keeps the contract number as text.
    db::Query q = db.select(QStringLiteral("SELECT NumLimitePastas, EmailAlerta1, EmailAlerta2 FROM Rirod_Contratos "
                                           "WHERE CAST(Numero AS VARCHAR(20)) = :pNumero"),
                            {{QStringLiteral("pNumero"), contrato.trimmed()}});
    if (!q.next()) return {};
    const int limite = q.toInt(QStringLiteral("NumLimitePastas"));
    if (limite <= 0) return {};
    QString contagem = QStringLiteral("SELECT COUNT(0) AS TotalPastas FROM Rirod_Pastas WHERE Status = 'Ativa' "
                                      "AND Contrato = :pContrato");
    if (!pastaAtual.isEmpty()) contagem += QStringLiteral(" AND Codigo_Comp <> :pasta");
    const qint64 ativas =
        db.scalar(contagem, {{QStringLiteral("pContrato"), contrato.trimmed()}, {QStringLiteral("pasta"), pastaAtual}})
            .toLongLong();
    if (ativas < limite) return {};
    if (pergunta.compare(QLatin1String("LimitePastas"), Qt::CaseInsensitive) == 0) return QStringLiteral("LimiteAtingido");
    if (pergunta.compare(QLatin1String("EmailAlerta"), Qt::CaseInsensitive) != 0) return {};
    QStringList enderecos;
    for (const char* coluna : {"EmailAlerta1", "EmailAlerta2"}) {
        const QString e = q.text(QString::fromLatin1(coluna)).trimmed();
        if (!e.isEmpty()) enderecos << e;
    }
    return enderecos.join(QLatin1Char(';'));
}

} // namespace lavrix::core
