#include "core/audit/audit.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/query.h"

#include <QHash>
#include <QtGlobal>
#include <algorithm>
#include <utility>
#include <sys/statvfs.h>

namespace lavrix::core {

namespace {

AuditLogSink& sink()
{
    static AuditLogSink s;
    return s;
}

const QString kLogPrefix = QStringLiteral("[Geral.GravaSeg] Erro ao gravar segurança : ");

// Texts longer than their column are cut to it rather than refused.
QString fit(const QString& s, int width) { return s.left(width); }

db::Database& connection()
{
    db::Database& d = database();
    if (!d.isValid())
        throw db::DbError(db::ErrorKind::ConnectionFailed, {}, QStringLiteral("Sem conexão com o banco de dados."));
    return d;
}

db::Params auditParams(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
                       const QString& cliente, Currency valor)
{
    return {{QStringLiteral("pUsuario"), fit(session().userCode, 30)},
            {QStringLiteral("pArquivo"), fit(arquivo, 60)},
            {QStringLiteral("pOperacao"), fit(operacao, 60)},
            {QStringLiteral("pPar1"), fit(par1, 255)},
            {QStringLiteral("pPar2"), fit(par2, 255)},
            {QStringLiteral("pCliente"), fit(cliente, 30)},
            {QStringLiteral("pValor"), valor.rounded(4).toVariant()}};
}

QString insertAudit(db::Database& d, bool withPar5)
{
    return QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, par2, %1Cliente, valor) "
                          "VALUES (:pUsuario, %2, :pArquivo, :pOperacao, :pPar1, :pPar2, %3:pCliente, :pValor)")
        .arg(withPar5 ? QStringLiteral("par5, ") : QString(), d.dialect().now(),
             withPar5 ? QStringLiteral(":pPar5, ") : QString());
}

QString errorText(const std::exception& e)
{
    if (auto* dbe = dynamic_cast<const db::DbError*>(&e)) return dbe->text();
    return QString::fromUtf8(e.what());
}

// The kept rows of each connection's run (the program uses its connections
// from one thread).
struct RowsDaExecucao {
    db::Database db;
    QList<LinhaSeg> pendentes;
    qint64 escritas = 0; // rows already written by an earlier grava
};

QHash<QString, RowsDaExecucao>& execucoes()
{
    static QHash<QString, RowsDaExecucao> e;
    return e;
}

RowsDaExecucao* execucaoDe(const db::Database& db)
{
    if (execucoes().isEmpty() || !db.isValid()) return nullptr;
    auto it = execucoes().find(db.connectionName());
    return it == execucoes().end() ? nullptr : &*it;
}

void escreveLote(db::Database& db, const QString& usuario, const QList<LinhaSeg>& linhas);

void gravaPendentes(RowsDaExecucao& e)
{
    if (e.pendentes.isEmpty()) return;
    const QList<LinhaSeg> linhas = std::exchange(e.pendentes, {});
    escreveLote(e.db, QString(), linhas);
    e.escritas += linhas.size();
}

} // namespace

AuditoriaDaExecucao::AuditoriaDaExecucao(const db::Database& db) : m_conexao(db.connectionName())
{
    if (execucoes().contains(m_conexao)) return;
    execucoes().insert(m_conexao, RowsDaExecucao{db, {}, 0});
    m_dono = true;
}

AuditoriaDaExecucao::~AuditoriaDaExecucao()
{
    if (m_dono) execucoes().remove(m_conexao);
}

void AuditoriaDaExecucao::grava()
{
    auto it = execucoes().find(m_conexao);
    if (it != execucoes().end()) gravaPendentes(*it);
}

AuditoriaDaExecucao::Trecho::Trecho(const db::Database& db) : m_conexao(db.connectionName())
{
    if (RowsDaExecucao* e = execucaoDe(db)) m_marca = e->escritas + e->pendentes.size();
}

AuditoriaDaExecucao::Trecho::~Trecho() { desfaz(); }

void AuditoriaDaExecucao::Trecho::desfaz()
{
    if (m_confirmado || m_marca < 0) return;
    m_confirmado = true;
    auto it = execucoes().find(m_conexao);
    if (it == execucoes().end()) return;
    // Rows written since the mark went with the rolled-back savepoint.
    const qint64 manter = std::max<qint64>(0, m_marca - it->escritas);
    if (manter < it->pendentes.size()) it->pendentes.resize(manter);
}

void setAuditLogSink(AuditLogSink s) { sink() = std::move(s); }

void auditLog(const QString& line)
{
    if (sink())
        sink()(line);
    else
        GravaLog({}, {}, line); // the default daily log
}

void GravaSeg(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
              const QString& cliente, Currency valor)
{
    if (RowsDaExecucao* e = execucaoDe(database())) {
        e->pendentes << LinhaSeg{arquivo, operacao, par1, par2, cliente, valor, session().userCode};
        return;
    }
    const db::Params params = auditParams(arquivo, operacao, par1, par2, cliente, valor);
    db::RecordSet* audit = datamGer().lookup(QStringLiteral("TAudit"));
    try {
        if (!audit->isActive())
            throw std::runtime_error("TAudit: operação impossível com o conjunto de dados fechado");
        audit->append();
        try {
            audit->setValue(QStringLiteral("usuario"), params.value(QStringLiteral("pUsuario")));
            audit->setValue(QStringLiteral("Arquivo"), params.value(QStringLiteral("pArquivo")));
            audit->setValue(QStringLiteral("Operacao"), params.value(QStringLiteral("pOperacao")));
            audit->setValue(QStringLiteral("par1"), params.value(QStringLiteral("pPar1")));
            audit->setValue(QStringLiteral("par2"), params.value(QStringLiteral("pPar2")));
            audit->setValue(QStringLiteral("Cliente"), params.value(QStringLiteral("pCliente")));
            audit->setValue(QStringLiteral("valor"), QVariant::fromValue(valor.rounded(4)));
            audit->post();
        } catch (...) {
            audit->cancel();
            throw;
        }
        return;
    } catch (const std::exception& e) {
        auditLog(kLogPrefix + errorText(e));
    }
    // Direct insert, the amount included; its error reaches the caller.
    db::Database& d = connection();
    d.exec(insertAudit(d, false), params);
    try {
        datamGer().reabreAuditoria();
    } catch (const std::exception&) {
    }
}

void GravaSegNaConexao(db::Database& db, const QString& usuario, const QString& arquivo, const QString& operacao,
                       const QString& par1, const QString& par2, const QString& cliente, Currency valor,
                       const std::optional<QString>& par5)
{
    if (RowsDaExecucao* e = execucaoDe(db)) {
        if (!par5) {
            e->pendentes << LinhaSeg{arquivo, operacao, par1, par2, cliente, valor, usuario};
            return;
        }
        gravaPendentes(*e);
    }
    db::Params params = auditParams(arquivo, operacao, par1, par2, cliente, valor);
    params.insert(QStringLiteral("pUsuario"), fit(usuario, 30));
    if (par5) params.insert(QStringLiteral("pPar5"), *par5);
    db.exec(insertAudit(db, par5.has_value()), params);
}

void GravaSegEmLoteNaConexao(db::Database& db, const QString& usuario, const QList<LinhaSeg>& linhas)
{
    if (RowsDaExecucao* e = execucaoDe(db)) {
        for (LinhaSeg l : linhas) {
            if (l.usuario.isEmpty()) l.usuario = usuario;
            e->pendentes << l;
        }
        return;
    }
    escreveLote(db, usuario, linhas);
}

namespace {

void escreveLote(db::Database& db, const QString& usuario, const QList<LinhaSeg>& linhas)
{
    if (linhas.isEmpty()) return;
    const bool sqlite = db.engine() == db::Engine::SQLite;
    QList<db::BulkInsert::Column> colunas{
        {QStringLiteral("usuario"), QStringLiteral("TEXT")}, {QStringLiteral("Arquivo"), QStringLiteral("TEXT")},
        {QStringLiteral("Operacao"), QStringLiteral("TEXT")}, {QStringLiteral("par1"), QStringLiteral("TEXT")},
        {QStringLiteral("par2"), QStringLiteral("TEXT")},     {QStringLiteral("Cliente"), QStringLiteral("TEXT")},
        {QStringLiteral("valor"), QStringLiteral("NUMERIC")}};
    // SQLite: the rows' time, and the server's time as the insert trigger
    // would write it (so the trigger leaves the rows alone instead of
    // rewriting each), is the engine's 'now' read once for the rows written
    // together, in the text its time expression gives; PostgreSQL's
    // LOCALTIMESTAMP is the transaction's, and HoraServidor its column default.
    QVariant agora;
    if (sqlite) {
        agora = db.scalar(QStringLiteral("SELECT ") + db.dialect().now()).toString();
        colunas += {{QStringLiteral("hora"), QStringLiteral("TEXT")}, {QStringLiteral("HoraServidor"), QStringLiteral("TEXT")}};
    }
    db::BulkInsert b(db, QStringLiteral("Rirod_AUDIT"), colunas);
    if (!sqlite) b.fixedColumn(QStringLiteral("hora"), db.dialect().now());
    const QString quem = fit(usuario, 30);
    for (const LinhaSeg& l : linhas) {
        QVariantList valores{l.usuario.isEmpty() ? quem : fit(l.usuario, 30), fit(l.arquivo, 60), fit(l.operacao, 60), fit(l.par1, 255),
                             fit(l.par2, 255), fit(l.cliente, 30), l.valor.rounded(4).toVariant()};
        if (sqlite) valores << agora << agora;
        b.add(valores);
    }
    b.finish();
}

} // namespace

void GravaSeg(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
              const QString& cliente, double valor)
{
    GravaSeg(arquivo, operacao, par1, par2, cliente, Currency::fromDouble(valor));
}

void GravaSegPar5(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
                  const QString& par5, const QString& cliente, Currency valor)
{
    try {
        db::Database& d = connection();
        if (RowsDaExecucao* e = execucaoDe(d)) gravaPendentes(*e);
        db::Params params = auditParams(arquivo, operacao, par1, par2, cliente, valor);
        params.insert(QStringLiteral("pPar5"), par5);
        d.exec(insertAudit(d, true), params);
    } catch (const std::exception& e) {
        auditLog(kLogPrefix + errorText(e));
    }
}

bool UsuarioCadastrado(const QString& usuario)
{
    return connection()
        .scalar(QStringLiteral("SELECT 1 FROM Rirod_Sistema WHERE Codigo = :CODIGO"), {{QStringLiteral("CODIGO"), usuario}})
        .isValid();
}

namespace {

void gravaSenha(const QString& evento, int tipo, bool porCodigo, const QVariant& usuario)
{
    db::Database& d = connection();
    const QString quem = porCodigo ? QStringLiteral("(SELECT id_usuario FROM Rirod_Sistema WHERE Codigo = :CODIGO "
                                                    "ORDER BY id_usuario LIMIT 1)")
                                   : QStringLiteral(":CODIGO");
    d.exec(QStringLiteral("INSERT INTO Rirod_SenhaAuditoria (IdUsuario, DescEvento, STE_Id, IPOrigem) VALUES (") +
               quem + QStringLiteral(", :DescEvento, :STE_Id, :IPOrigem)"),
           {{QStringLiteral("CODIGO"), usuario},
            {QStringLiteral("DescEvento"), evento},
            {QStringLiteral("STE_Id"), tipo},
            {QStringLiteral("IPOrigem"), TDatam_Ger::IPLocal()}});
}

} // namespace

void GravaSenhaAuditoria(const QString& evento, int tipo, int idUsuario)
{
    try {
        if (!UsuarioCadastrado(session().userCode)) return;
        if (idUsuario < 0)
            gravaSenha(evento, tipo, true, session().userCode);
        else
            gravaSenha(evento, tipo, false, idUsuario);
    } catch (const std::exception& e) {
        auditLog(kLogPrefix + errorText(e));
    }
}

void GravaSenhaAuditoriaUsuario(const QString& evento, int tipo, const QString& usuario)
{
    try {
        gravaSenha(evento, tipo, true, usuario.trimmed().isEmpty() ? session().userCode : usuario);
    } catch (const std::exception& e) {
        auditLog(kLogPrefix + errorText(e));
    }
}

QString UserSession()
{
    QString nome = qEnvironmentVariable("SESSIONNAME");
    if (nome.isEmpty()) nome = qEnvironmentVariable("Sessionname");
    if (nome.isEmpty() || nome.compare(QLatin1String("CONSOLE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("embo");
    if (nome.left(3).compare(QLatin1String("RDP"), Qt::CaseInsensitive) == 0) {
        QString cliente = qEnvironmentVariable("CLIENTNAME");
        if (cliente.isEmpty()) cliente = qEnvironmentVariable("CLientName");
        return cliente.isEmpty() ? QStringLiteral("embo") : cliente;
    }
    return nome;
}

QString SerialNum(const QString& drive)
{
    // The system volume stands for drive C; its file-system id is the serial.
    if (drive.compare(QLatin1String("C"), Qt::CaseInsensitive) != 0) return {};
    struct statvfs st {};
    if (statvfs("/", &st) != 0) return {};
    return QStringLiteral("%1").arg(quint32(st.f_fsid), 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace lavrix::core
