#include "core/routines/verificacoes.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"

#include <QFile>
#include <QObject>

namespace lavrix::core {

namespace {

const QString kTituloAtencao = QStringLiteral("** ATENÇÃO **");
const QString kMascaraValor = QStringLiteral("###,###,##0.00");

QString dataCurta(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

void formataCampos(QObject* dono, const QString& simbolo, bool respeitaTag50)
{
    if (!dono) return;
    const QString mascara = simbolo.isEmpty() ? kMascaraValor : simbolo + QLatin1Char(' ') + kMascaraValor;
    for (db::RecordSet* rs : dono->findChildren<db::RecordSet*>())
        for (db::Field* f : rs->fields()) {
            if (f->type() != db::ColumnType::Numeric && f->type() != db::ColumnType::Real) continue;
            if (respeitaTag50 && f->tag() == 50) continue;
            f->setDisplayFormat(mascara);
        }
}

// Skips blanks and comments from i on.
int pulaBrancos(const QString& s, int i)
{
    const int n = int(s.size());
    while (i < n) {
        if (s[i].isSpace()) {
            ++i;
        } else if (s[i] == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n') ++i;
        } else if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const int fim = s.indexOf(QLatin1String("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
        } else {
            break;
        }
    }
    return i;
}

// The text of one SELECT (or WITH) statement without a final ";"; throws
// ConsultaRecusada for anything else.
QString consultaUnica(const QString& sql)
{
    const int n = int(sql.size());
    int fimComando = n;
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            ++i;
            while (i < n) {
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            if (i >= n) throw ConsultaRecusada(); // an unterminated literal
            ++i;
            continue;
        }
        if ((c == u'-' && i + 1 < n && sql[i + 1] == u'-') || (c == u'/' && i + 1 < n && sql[i + 1] == u'*')) {
            i = pulaBrancos(sql, i);
            continue;
        }
        if (c == u';') {
            // Only a last ";" followed by nothing but blanks and comments.
            if (pulaBrancos(sql, i + 1) < n) throw ConsultaRecusada();
            fimComando = i;
            break;
        }
        ++i;
    }
    const QString texto = sql.left(fimComando);
    const int inicio = pulaBrancos(texto, 0);
    int fimPalavra = inicio;
    while (fimPalavra < texto.size() && texto[fimPalavra].isLetter()) ++fimPalavra;
    const QString palavra = texto.mid(inicio, fimPalavra - inicio).toUpper();
    if (palavra != QLatin1String("SELECT") && palavra != QLatin1String("WITH")) throw ConsultaRecusada();
    return texto;
}

QString tipoDoCampo(db::ColumnType t)
{
    switch (t) {
    case db::ColumnType::Text: return QStringLiteral("consultaTexto");
    case db::ColumnType::Integer:
    case db::ColumnType::Boolean:
    case db::ColumnType::Real:
    case db::ColumnType::Numeric: return QStringLiteral("consultaInteiro");
    case db::ColumnType::Date:
    case db::ColumnType::DateTime: return QStringLiteral("data");
    default: return {};
    }
}

// SQLite's read-only switch of the connection, put back as it was.
class SomenteLeitura {
public:
    explicit SomenteLeitura(db::Database& db) : m_db(db)
    {
        if (m_db.engine() != db::Engine::SQLite) return;
        m_antes = m_db.scalar(QStringLiteral("PRAGMA query_only")).toInt();
        m_db.exec(QStringLiteral("PRAGMA query_only = 1"));
    }
    ~SomenteLeitura()
    {
        if (m_db.engine() != db::Engine::SQLite) return;
        try {
            m_db.exec(m_antes ? QStringLiteral("PRAGMA query_only = 1") : QStringLiteral("PRAGMA query_only = 0"));
        } catch (const std::exception&) {
        }
    }
    SomenteLeitura(const SomenteLeitura&) = delete;
    SomenteLeitura& operator=(const SomenteLeitura&) = delete;

private:
    db::Database& m_db;
    int m_antes = 0;
};

} // namespace

bool DataBloqueada(const QDate& lancamento, const QDate& bloqueio)
{
    if (!bloqueio.isValid()) return false;
    if (lancamento.isValid() && lancamento > bloqueio) return false;
    ui::information(QStringLiteral("Data do Lançamento: ") + dataCurta(lancamento) +
                    QStringLiteral(" é menor ou igual a Data Bloqueio: ") + dataCurta(bloqueio));
    return true;
}

bool ContaProjetoAtiva(db::Database& db, const QString& cliente, const QString& conta)
{
    if (conta.trimmed().isEmpty()) return true;
    db::Query q = db.select(QStringLiteral("SELECT ativo FROM Rirod_ProjetoConta WHERE Codigo = :conta AND Cliente = :cliente"),
                            {{QStringLiteral("conta"), conta}, {QStringLiteral("cliente"), cliente}});
    if (!q.next()) return false;
    return q.text(QStringLiteral("ativo")).trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

bool ContaProjetoAtiva(const QString& cliente, const QString& conta)
{
    return ContaProjetoAtiva(database(), cliente, conta);
}

bool ExisteRegistroTabela(db::Database& db, const QString& tabela, const QString& coluna, const QVariant& valor)
{
    if (!db::isIdentifier(tabela) || !db::isIdentifier(coluna))
        throw std::invalid_argument("ExisteRegistroTabela: nome de tabela ou coluna inválido");
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :valor LIMIT 1").arg(tabela, coluna),
                     {{QStringLiteral("valor"), valor}})
        .isValid();
}

bool ExisteRegistroTabela(const QString& tabela, const QString& coluna, const QVariant& valor)
{
    return ExisteRegistroTabela(database(), tabela, coluna, valor);
}

bool Confirma(const QString& mensagem) { return ui::confirm(mensagem, kTituloAtencao, ui::PromptKind::Warning); }

ui::Answer PerguntaPersonalizada(const QString& mensagem, const QString& titulo, const QString& textoSim,
                                 const QString& textoNao)
{
    switch (ui::prompts().choose(titulo, mensagem, {textoSim, textoNao}, 0)) {
    case 0: return ui::Answer::Yes;
    case 1: return ui::Answer::No;
    default: return ui::Answer::Cancel;
    }
}

ContasImpostos ContasContabeisImpostos(bool orgaoPublico)
{
    const TDatam_Ger& dm = datamGer();
    auto par = [&dm](const char* imposto) {
        const QString nome = QString::fromLatin1(imposto);
        return ContaImposto{dm.sistemaTexto(QStringLiteral("MAQ_C_") + nome), dm.sistemaTexto(QStringLiteral("MAQ_D_") + nome)};
    };
    ContasImpostos c;
    c.ir = par(orgaoPublico ? "IR_P" : "IR");
    c.csll = par("CSLL");
    c.cofins = par("COFINS");
    c.pis = par("PIS");
    c.iss = par("ISS");
    c.inss = par("INSS");
    return c;
}

void FormataCamposValor(QObject* form, const QString& simbolo) { formataCampos(form, simbolo, true); }

void FormataCamposValorDM(QObject* dataModule, const QString& simbolo) { formataCampos(dataModule, simbolo, false); }

ConsultaRecusada::ConsultaRecusada() : std::runtime_error("A consulta deve ser um único comando SELECT.") {}

QString TipoConsultaSQL(db::Database& db, const QString& sql)
{
    const QString consulta = consultaUnica(sql);
    db::Transaction t(db);
    SomenteLeitura leitura(db);
    if (db.engine() == db::Engine::PostgreSQL) db.exec(QStringLiteral("SET TRANSACTION READ ONLY"));
    db::Query q = db.select(QStringLiteral("SELECT * FROM (\n") + consulta + QStringLiteral("\n) q WHERE 1 = 0"));
    const int n = q.columnCount();
    return n > 0 ? tipoDoCampo(q.columnType(n - 1)) : QString();
    // The transaction is rolled back on leaving.
}

QString TipoConsultaSQL(const QString& sql) { return TipoConsultaSQL(database(), sql); }

QString EscolheUnidade()
{
    const SelecaoUnidade* selecao = service<SelecaoUnidade>();
    if (!selecao) return {};
    const QVariant codigo = selecao->unidadeEscolhida();
    return codigo.isNull() ? QString() : codigo.toString();
}

bool ConfereUnidadeRodapeLista(QString& unidadeRodape, bool variasUnidades, const QString& unidadeAtual)
{
    if (!datamGer().LeParametroLogico(QStringLiteral("UtilizaRodapeUnidade")) || !unidadeRodape.isEmpty()) return true;
    if (!variasUnidades) {
        unidadeRodape = unidadeAtual;
        return true;
    }
    const QString u = EscolheUnidade();
    if (u.isEmpty()) {
        ui::error(QString::fromUtf8("O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está ativado.\r"
                                    "Nesse caso, é obrigatória a seleção de uma unidade para prosseguir com a impressão."));
        return false;
    }
    unidadeRodape = u;
    return true;
}

qint64 TamanhoArquivoBytes(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return f.size();
}

bool VerificaCodigoObrigatorio(const QString& campo, const QString& tituloTela, const db::RecordSet& ds)
{
    if (!ds.isActive()) return false;
    if (ds.state() != db::DataSetState::Insert) return true;
    const db::Field& f = ds.fieldByName(campo);
    if (!f.isNull() && !f.asString().trimmed().isEmpty()) return true;
    ui::information(QStringLiteral("Atenção! O código") + QStringLiteral(" de ") + QLatin1Char('\'') + tituloTela +
                    QLatin1Char('\'') + QLatin1Char(' ') + QStringLiteral("é obrigatório, verifique."));
    return false;
}

} // namespace lavrix::core
