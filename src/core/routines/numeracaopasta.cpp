#include "core/routines/numeracaopasta.h"

#include "core/routines/configuracaorotinas.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/db/sqltext.h"
#include "platform/ui/prompt.h"

namespace lavrix::core {

namespace {

// Messages go to the user, or to the message text in quiet mode.
struct Avisos {
    bool silencioso;
    QString* mensagem;
    bool erro = false;

    void erroBox(const QString& texto)
    {
        erro = true;
        if (silencioso)
            *mensagem = texto;
        else
            ui::error(texto);
    }
    void informacao(const QString& texto)
    {
        if (silencioso)
            *mensagem = texto;
        else
            ui::information(texto);
    }
};

qint64 maiorNumero(db::Database& db, const QString& sql, const db::Params& p)
{
    const QVariant v = db.scalar(sql, p);
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

// The client's folders: their code contains the first 8 characters of the
// code searched, and their number is made of digits alone (up to 18, so it
// is read as a whole number).
const char* const kPastasCliente = " FROM Rirod_Pastas WHERE Codigo LIKE :codigo ESCAPE '\\' AND Numero <> '' "
                                   "AND LENGTH(Numero) <= 18 AND NumeroValido(Numero) = 1";

db::Params paramsCliente(const QString& codigo)
{
    return {{QStringLiteral("codigo"), QLatin1Char('%') + db::escapeLike(codigo.left(8)) + QLatin1Char('%')}};
}

// The greatest whole number among the client's folders, compared as
// numbers ("100" beats "99"); 0 when there is none.
qint64 maiorNumeroCliente(db::Database& db, const QString& codigo)
{
    return maiorNumero(db, QStringLiteral("SELECT MAX(CAST(Numero AS BIGINT))") + QLatin1String(kPastasCliente),
                       paramsCliente(codigo));
}

// The greatest of the parts of the client's numbers that lie under a run
// (start `inicio` in the mask, `tamanho` long, 1-based), as numbers; a
// number shorter than the run takes part with what it holds there.
qint64 maiorSequenciaCliente(db::Database& db, const QString& codigo, int inicio, int tamanho)
{
    db::Params p = paramsCliente(codigo);
    p.insert(QStringLiteral("ini"), inicio);
    p.insert(QStringLiteral("tam"), tamanho);
    return maiorNumero(db,
                       QStringLiteral("SELECT MAX(CAST(SUBSTR(Numero, :ini, :tam) AS BIGINT))") +
                           QLatin1String(kPastasCliente) + QStringLiteral(" AND LENGTH(Numero) >= :ini"),
                       p);
}

// The general sequence: the greatest of the digits of every folder number,
// as a whole number; 0 when no number holds a digit.
qint64 maiorNumeroGeral(db::Database& db)
{
    return maiorNumero(db, QStringLiteral("SELECT MAX(CAST(SoNumeros(Numero) AS BIGINT)) FROM Rirod_Pastas "
                                          "WHERE LENGTH(SoNumeros(Numero)) BETWEEN 1 AND 18"),
                       {});
}

// Where the serial's own part is read (the count's mend): a number long
// enough whose part under the run is made of digits.
const char* const kParteNumerica =
    "LENGTH(Numero) >= :fim AND NumeroValido(SUBSTR(Numero, :ini, :tam)) = 1";

struct Contexto {
    db::Database& db;
    GeradorPasta gerador;
    Avisos& avisos;
    const DadosPasta& dados;
    QString shortCode;
    QString codigoPasta; // the folder code that will be stored
    MemoriaNumeracao* memoria = nullptr;

    qint64 maiorCliente(const QString& codigo)
    {
        return memoria ? memoria->maiorNumeroCliente(codigo) : maiorNumeroCliente(db, codigo);
    }
    qint64 maiorGeral() { return memoria ? memoria->maiorNumeroGeral() : maiorNumeroGeral(db); }
};

QString zeros(qint64 valor, int n) { return CompletaZeros(QString::number(valor), n); }

// Numbers by the mask; false after an error box (the rest of the mask is
// then read without effect).
void numeraPorMascara(Contexto& c, const QString& mascara, QString& numero)
{
    const bool segundo = c.gerador == GeradorPasta::NumeraPastaMascara;
    int posicaoMascara = 1;
    for (const TrechoMascara& t : TrechosMascara(mascara)) {
        const QChar letra = t.letra;
        const int n = t.tamanho;
        const int inicio = int(numero.size()) + 1; // where this run's part starts in the number
        const int posicao = posicaoMascara; // where this run starts in the mask
        posicaoMascara += n;

        if (letra == QLatin1Char('P') || letra == QLatin1Char('T') || letra == QLatin1Char('U')) {
            const QString rotulo = RotuloTrechoMascara(letra);
            const QString valor = letra == QLatin1Char('P')   ? c.dados.tipoProjeto
                                  : letra == QLatin1Char('T') ? c.dados.tribunal
                                                              : c.dados.uf;
            if (EstaVazio(valor)) {
                c.avisos.erroBox(QStringLiteral("O campo ") + rotulo +
                                 QStringLiteral(" necessário para a numeração não foi preenchido. Preencha o campo e tente "
                                                "novamente."));
                return;
            }
            if (valor.size() > n)
                c.avisos.informacao(QStringLiteral("O campo ") + rotulo +
                                    (segundo ? QStringLiteral(" contém") : QStringLiteral(" contem")) +
                                    QStringLiteral(" mais dados que o tamanho estipulado pela Máscara. O sistema irá numerar "
                                                   "a pasta mas informacões podem ser perdidas."));
            QString parte = valor.left(n);
            if (segundo && letra == QLatin1Char('P')) parte = PreencheTexto(parte, QStringLiteral("0"), QStringLiteral("E"), n);
            numero += parte;
        } else if (letra == QLatin1Char('C')) {
            // The client's sequence: the greatest of the client's whole numbers
            // (first generator), or of their parts under this run's place in
            // the mask (second), plus one.
            const qint64 maior = segundo ? maiorSequenciaCliente(c.db, c.shortCode, posicao, n)
                                         : c.maiorCliente(c.shortCode);
            numero += zeros(maior + 1, n);
        } else if (letra == QLatin1Char('S')) {
            // Count of the folder's numbers with this prefix, plus one; past the
            // greatest one under this run when folders were removed.
            const QString sql =
                QStringLiteral("SELECT COUNT(*) AS qtd, MAX(CASE WHEN ") + QLatin1String(kParteNumerica) +
                QStringLiteral(" THEN CAST(SUBSTR(Numero, :ini, :tam) AS BIGINT) END) AS maior FROM Rirod_Pastas "
                               "WHERE Codigo = :codigo AND SUBSTR(Numero, 1, :lp) = :prefixo");
            db::Query q = c.db.query(sql, {{QStringLiteral("ini"), inicio},
                                           {QStringLiteral("tam"), n},
                                           {QStringLiteral("fim"), inicio + n - 1},
                                           {QStringLiteral("codigo"), c.codigoPasta},
                                           {QStringLiteral("lp"), int(numero.size())},
                                           {QStringLiteral("prefixo"), numero}});
            q.exec();
            qint64 seq = 0;
            if (q.next()) seq = qMax(q.toLongLong(QStringLiteral("qtd")), q.toLongLong(QStringLiteral("maior")));
            numero += zeros(seq + 1, n);
        } else if (letra == QLatin1Char('X')) {
            // The general sequence over all folders.
            const qint64 proximo = c.maiorGeral() + 1;
            numero += segundo ? zeros(proximo, n).right(n) : zeros(proximo, n);
        } else {
            numero += QString(n, letra);
        }
    }
}

void numeraSemMascara(Contexto& c, QString& numero)
{
    const qint64 maior = c.maiorCliente(c.codigoPasta);
    if (maior == 0) {
        numero = QStringLiteral("000001");
        return;
    }
    const QString lido = QString::number(maior);
    const QString proximo = QString::number(maior + 1);
    if (lido.size() <= 6)
        numero = CompletaZeros(proximo, 6);
    else if (lido.size() <= 10)
        numero = CompletaZeros(proximo, int(lido.size()));
    else
        numero = proximo;
}

bool numera(db::Database& db, GeradorPasta gerador, QString& codigoCliente, QString& numero, Avisos& avisos,
            const DadosPasta& dados, MemoriaNumeracao* memoria = nullptr)
{
    // An empty text, not a null one: the serial's prefix is bound as '' and
    // matches every number of the code.
    numero = QLatin1String("");
    if (EstaVazio(codigoCliente)) {
        avisos.erroBox(QStringLiteral("O cliente não foi preenchido. Impossível numerar."));
        return false;
    }
    const QString shortCode =
        db.scalar(QStringLiteral("SELECT Short_code FROM VW_Rirod_Clientes WHERE Codigo = :Cod"),
                  {{QStringLiteral("Cod"), codigoCliente}})
            .toString()
            .trimmed();
    if (shortCode.isEmpty()) {
        avisos.erroBox(QStringLiteral("O cliente não possui o Short Code Preenchido em seu Cadastro. Impossível numerar."));
        return false;
    }
    const ConfiguracaoRotinas cfg = LeConfiguracaoRotinas(db);
    if (cfg.usaSiglaCentro && EstaVazio(dados.setor)) {
        avisos.erroBox(QStringLiteral("O setor de custo não foi preenchido. Impossível numerar."));
        return false;
    }
    QString sigla;
    if (cfg.usaSiglaCentro)
        sigla = db.scalar(QStringLiteral("SELECT COALESCE(sigla_setor, '') FROM Rirod_Setor WHERE Codigo = :cod"),
                          {{QStringLiteral("cod"), dados.setor}})
                    .toString()
                    .trimmed();
    Contexto c{db, gerador, avisos, dados, shortCode, sigla + shortCode, memoria};
    if (!cfg.mascaraNumeroPasta.isEmpty())
        numeraPorMascara(c, cfg.mascaraNumeroPasta, numero);
    else
        numeraSemMascara(c, numero);
    codigoCliente = c.codigoPasta;
    return !avisos.erro;
}

} // namespace

void MemoriaNumeracao::carregaCodigos()
{
    QHash<QString, qint64> porCodigo;
    db::Query q = m_db.query(QStringLiteral("SELECT Codigo, MAX(CAST(Numero AS BIGINT)) AS maior FROM Rirod_Pastas "
                                            "WHERE Numero <> '' AND LENGTH(Numero) <= 18 AND NumeroValido(Numero) = 1 "
                                            "GROUP BY Codigo"));
    q.exec();
    while (q.next()) porCodigo.insert(q.value(0).toString(), q.value(1).toLongLong());
    m_porCodigo = std::move(porCodigo);
    m_porTrecho.clear();
}

qint64 MemoriaNumeracao::maiorNumeroCliente(const QString& codigo)
{
    if (!m_porCodigo) carregaCodigos();
    const QString trecho = codigo.left(8);
    const int n = int(trecho.size());
    auto it = m_porTrecho.find(n);
    if (it == m_porTrecho.end()) {
        // Every piece of that length of every code, with the greatest number
        // of the codes holding it (an empty piece is held by every code).
        QHash<QString, qint64> pedacos;
        for (auto c = m_porCodigo->cbegin(); c != m_porCodigo->cend(); ++c)
            for (qsizetype i = 0; i + n <= c.key().size(); ++i) {
                qint64& m = pedacos[c.key().mid(i, n)];
                m = qMax(m, c.value());
            }
        it = m_porTrecho.emplace(n, std::move(pedacos)).first;
    }
    return it->second.value(trecho, 0);
}

qint64 MemoriaNumeracao::maiorNumeroGeral()
{
    if (!m_geral) m_geral = core::maiorNumeroGeral(m_db);
    return *m_geral;
}

void MemoriaNumeracao::registra(const QString& codigo, const QString& numero)
{
    if (m_porCodigo && !numero.isEmpty() && numero.size() <= 18 && db::numeroValido(numero)) {
        const qint64 v = numero.toLongLong();
        qint64& m = (*m_porCodigo)[codigo];
        m = qMax(m, v);
        for (auto& [n, pedacos] : m_porTrecho)
            for (qsizetype i = 0; i + n <= codigo.size(); ++i) {
                qint64& p = pedacos[codigo.mid(i, n)];
                p = qMax(p, v);
            }
    }
    if (m_geral) {
        const QString digitos = db::soNumeros(numero);
        if (!digitos.isEmpty() && digitos.size() <= 18) m_geral = qMax(*m_geral, digitos.toLongLong());
    }
}

void MemoriaNumeracao::esquece()
{
    m_porCodigo.reset();
    m_porTrecho.clear();
    m_geral.reset();
}

QList<TrechoMascara> TrechosMascara(const QString& mascara)
{
    QList<TrechoMascara> trechos;
    for (qsizetype i = 0; i < mascara.size();) {
        qsizetype j = i;
        while (j < mascara.size() && mascara.at(j) == mascara.at(i)) ++j;
        trechos.append({mascara.at(i), int(j - i)});
        i = j;
    }
    return trechos;
}

QString RotuloTrechoMascara(QChar letra)
{
    if (letra == QLatin1Char('P')) return QStringLiteral("Tipo de Projeto/Processo");
    if (letra == QLatin1Char('T')) return QStringLiteral("Tribunal/local");
    if (letra == QLatin1Char('U')) return QStringLiteral("UF");
    return {};
}

bool GeraNumeroPasta(db::Database& db, QString& codigoCliente, QString& numero, QString& mensagem,
                     const DadosPasta& dados, bool silencioso)
{
    Avisos avisos{silencioso, &mensagem};
    return numera(db, GeradorPasta::GeraNumeroPasta, codigoCliente, numero, avisos, dados);
}

bool GeraNumeroPasta(db::Database& db, QString& codigoCliente, QString& numero, QString& mensagem,
                     const DadosPasta& dados, bool silencioso, MemoriaNumeracao& memoria)
{
    Avisos avisos{silencioso, &mensagem};
    return numera(db, GeradorPasta::GeraNumeroPasta, codigoCliente, numero, avisos, dados, &memoria);
}

bool GeraNumeroPasta(QString& codigoCliente, QString& numero, QString& mensagem, const QString& tipoProjeto,
                     const QString& uf, const QString& tribunal, const QString& setor, bool silencioso)
{
    return GeraNumeroPasta(database(), codigoCliente, numero, mensagem, DadosPasta{tipoProjeto, uf, tribunal, setor},
                           silencioso);
}

bool NumeraPastaMascara(db::Database& db, QString& codigoCliente, QString& numero, const DadosPasta& dados)
{
    QString nada;
    Avisos avisos{false, &nada};
    return numera(db, GeradorPasta::NumeraPastaMascara, codigoCliente, numero, avisos, dados);
}

bool NumeraPastaMascara(QString& codigoCliente, QString& numero, const QString& tipoProjeto, const QString& uf,
                        const QString& tribunal, const QString& setor)
{
    return NumeraPastaMascara(database(), codigoCliente, numero, DadosPasta{tipoProjeto, uf, tribunal, setor});
}

bool GravaPastaNumerada(db::Database& db, GeradorPasta gerador, const QString& cliente, const DadosPasta& dados,
                        const std::function<void(const QString& codigo, const QString& numero)>& grava, int tentativas)
{
    const auto numera = [&](QString& codigo, QString& numero) {
        codigo = cliente;
        QString mensagem;
        return gerador == GeradorPasta::GeraNumeroPasta ? GeraNumeroPasta(db, codigo, numero, mensagem, dados, false)
                                                         : NumeraPastaMascara(db, codigo, numero, dados);
    };
    return GravaPastaNumerada(db, numera, grava, tentativas);
}

bool GravaPastaNumerada(db::Database& db, const std::function<bool(QString& codigo, QString& numero)>& numera,
                        const std::function<void(const QString& codigo, const QString& numero)>& grava, int tentativas)
{
    for (int tentativa = 1;; ++tentativa) {
        QString codigo, numero;
        if (!numera(codigo, numero)) return false;
        try {
            db::Transaction t(db);
            grava(codigo, numero);
            t.commit();
            return true;
        } catch (const db::DbError& e) {
            if (e.kind() != db::ErrorKind::UniqueViolation || tentativa >= tentativas) throw;
        }
    }
}

} // namespace lavrix::core
