/*
 * Stores the publications delivered by the providers and carries an import through to its end.
 * GravaPublicacoes hands the list to InserePublicacoes, which looks for a stored duplicate,
 * inserts the new records and links folders, leaving the outcome in the flags and ID of each item.
 * From those flags it then writes the log, confirms receipt with the provider and opens the
 * treatment, the last two through the hooks of ganchosPublicacoes. The content keys computed here
 * decide duplicates and discarded lawsuits, so a change in how they are built stops them matching
 * the stored ones.
 */
#include "publications/data/u_publicador.h"

#include "core/audit/audit.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/sqlfunctions.h"
#include "platform/db/sqltext.h"
#include "publications/rules/numeroprocessocnj.h"
#include "publications/data/tratamentopublicacao.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace lavrix::publications {

namespace {

const QString kDataBr = QStringLiteral("dd/MM/yyyy");

QString textoErro(const std::exception& e)
{
    // A database error carries its own text; anything else gives its what(), read as UTF-8.
    if (auto* dbe = dynamic_cast<const db::DbError*>(&e)) return dbe->text();
    return QString::fromUtf8(e.what());
}

QString agoraArmazem() { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

void linha(CaixaLog* log, const QString& texto) { AdicionaLinhaLogHora(log, texto); }

// An invalid date becomes a NULL that still has the date-time type, so the parameter is bound as a
// date.
QVariant dataOuNuloArmazem(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)); }

// Characters of Windows-1252 at 0x80-0x9F; 0 where the code page has none.
constexpr char16_t kCp1252Alto[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// These two types are checked for duplicates by content key instead of by publication code and
// date.
bool registroRodOduArquivo(const TListaPublicadorItems& i)
{
    return i.PublicadorType == TPublicadoresType::pubRodOdu3 || i.PublicadorType == TPublicadoresType::pubRodOdu4;
}

// The first folder whose distribution carries the lawsuit (by its digits,
// with or without leading zeros), by number and then by protocol.
QString pastaDoProcesso(db::Database& db, const QString& digitos)
{
    // Both spellings are searched: for 00123 the column may hold 00123 or 123.
    const QString semZeros = core::RetiraZerosEsquerda(digitos);
    // The protocol column is consulted only if the lawsuit number gave no folder.
    for (const char* coluna : {"D_NumPrc_Sonumeros", "D_Protocolo_Sonumeros"}) {
        const QVariant v = db.scalar(
            QStringLiteral("SELECT Codigo_Comp FROM Rirod_Distribuicao WHERE %1 <> '' AND (%1 = :d OR %1 = :z) "
                           "ORDER BY D_Codigo LIMIT 1")
                .arg(QLatin1String(coluna)),
            {{QStringLiteral("d"), digitos}, {QStringLiteral("z"), semZeros}});
        if (v.isValid() && !v.toString().isEmpty()) return v.toString();
    }
    return {};
}

// Inserts one record; the identity comes from the insert itself.
qint64 insereRegistro(db::Database& db, const TListaPublicadorItems& i, const QString& texto, const QString& chave)
{
    // Without a reception date the server's current time is used. The action starts as
    // TRATAMENTO_INI, and the treatment date and user are not set.
    const QString sql = QStringLiteral(
        "INSERT INTO Rirod_Publicacoes (publicador, usuario_publicador, config_param1, config_param2, config_param3, "
        "data_recebimento, usuario, numero_processo, data_publicacao, data_disponibilizacao, data_cadastro, pagina, "
        "jornal, orgao, vara, tribunal, cidade, texto, status, cod_publicacao, cod_arquivo, Md5, Md5Arquivo, "
        "acao_tratamento) VALUES (:publicador, :usuario_publicador, :p1, :p2, :p3, COALESCE(:recebimento, %1), "
        ":usuario, :processo, :publicacao, :disponibilizacao, :cadastro, :pagina, :jornal, :orgao, :vara, "
        ":tribunal, :cidade, :texto, :status, :cod_publicacao, :cod_arquivo, :md5, :md5arquivo, 'TRATAMENTO_INI') "
        "RETURNING id").arg(db.dialect().now());
    // The cuts on provider, publication code, file code and key are repeated in duplicado; if they
    // differed, a long value would be stored in one form and searched in another, and the
    // duplicate would be missed. The number is also reduced in the same way as in the folder pass
    // of InserePublicacoes, which finds the record by it. The alert is put before the text here,
    // after the key was computed, so it does not influence the key.
    const QVariant id = db.scalar(sql, {
        {QStringLiteral("publicador"), i.Publicador.left(30)},
        {QStringLiteral("usuario_publicador"), i.UsuarioPublicador.left(200)},
        {QStringLiteral("p1"), i.ConfigParam1.left(70)},
        {QStringLiteral("p2"), i.ConfigParam2.left(70)},
        {QStringLiteral("p3"), i.ConfigParam3.left(70)},
        {QStringLiteral("recebimento"), dataOuNuloArmazem(i.DataRecebimento)},
        {QStringLiteral("usuario"), i.Usuario.left(50)},
        {QStringLiteral("processo"), cnj::DigitosProcesso(i.NumProcesso.left(30))},
        {QStringLiteral("publicacao"), i.DataPublicacao},
        {QStringLiteral("disponibilizacao"), dataOuNuloArmazem(i.DataDisponibilizacao)},
        {QStringLiteral("cadastro"), dataOuNuloArmazem(i.DataCadastro)},
        {QStringLiteral("pagina"), i.Pagina.left(20)},
        {QStringLiteral("jornal"), i.Jornal.left(200)},
        {QStringLiteral("orgao"), i.Orgao.left(250)},
        {QStringLiteral("vara"), i.Vara.left(250)},
        {QStringLiteral("tribunal"), i.Tribunal.left(200)},
        {QStringLiteral("cidade"), i.Cidade.left(200)},
        {QStringLiteral("texto"), i.Alerta + texto},
        {QStringLiteral("status"), i.Status},
        {QStringLiteral("cod_publicacao"), i.CodPublicacao.left(50)},
        {QStringLiteral("cod_arquivo"), i.CodArquivo.left(30)},
        {QStringLiteral("md5"), chave.left(35)},
        {QStringLiteral("md5arquivo"), i.Md5Arquivo.left(35)},
    });
    // 0 tells the caller that no record was created.
    return id.isValid() ? id.toLongLong() : 0;
}

// The id of the stored duplicate of the record, 0 when none.
qint64 duplicado(db::Database& db, const TListaPublicadorItems& i, bool porChave, bool comArquivo, const QString& chave)
{
    QString sql = QStringLiteral("SELECT id FROM Rirod_Publicacoes WHERE publicador = :publicador");
    db::Params p{{QStringLiteral("publicador"), i.Publicador.left(30)}};
    // Either the content key decides, or the provider's code together with the publication date.
    // The provider must be the same in both cases.
    if (porChave) {
        sql += QStringLiteral(" AND Md5 = :md5");
        p.insert(QStringLiteral("md5"), chave.left(35));
    } else {
        sql += QStringLiteral(" AND cod_publicacao = :cod AND data_publicacao = :data");
        p.insert(QStringLiteral("cod"), i.CodPublicacao.left(50));
        p.insert(QStringLiteral("data"), i.DataPublicacao);
    }
    // The same publication in another file then counts as a new one.
    if (comArquivo) {
        sql += QStringLiteral(" AND cod_arquivo = :arquivo");
        p.insert(QStringLiteral("arquivo"), i.CodArquivo.left(30));
    }
    // With several matches the oldest record is the one reported.
    const QVariant v = db.scalar(sql + QStringLiteral(" ORDER BY id LIMIT 1"), p);
    return v.isValid() ? v.toLongLong() : 0;
}

bool processoDesprezado(db::Database& db, const QString& numeroProcesso)
{
    const QString chave = ChaveDesprezada(numeroProcesso);
    // A number without digits has no key and so never counts as discarded.
    if (chave.isEmpty()) return false;
    return db.scalar(QStringLiteral("SELECT 1 FROM Rirod_Publicacoes_Desprezadas WHERE chave_processo = :c LIMIT 1"),
                     {{QStringLiteral("c"), chave}})
        .isValid();
}

} // namespace

GanchosPublicacoes& ganchosPublicacoes()
{
    // One set of hooks for the whole program, created on first use. A hook may be unset, so
    // callers test it before the call.
    static GanchosPublicacoes g;
    return g;
}

// --- content key ----------------------------------------------------------------------

QByteArray TextoWindows1252(const QString& texto)
{
    QByteArray r;
    r.reserve(texto.size());
    // Works on whole code points, so a character outside the basic plane becomes one question
    // mark, not two.
    const QList<uint> pontos = texto.toUcs4();
    for (uint c : pontos) {
        // ASCII and the range from 0xA0 to 0xFF have the same value in both encodings.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            r.append(static_cast<char>(c));
            continue;
        }
        // The rest is looked up in the table, where the position gives the byte: the euro sign, at
        // position 0, becomes 0x80, and the en dash, at position 22, becomes 0x96. What is not
        // found stays a question mark. Empty positions hold 0 and are skipped.
        char byte = '?';
        for (int k = 0; k < 32; ++k)
            if (kCp1252Alto[k] != 0 && kCp1252Alto[k] == c) byte = static_cast<char>(0x80 + k);
        r.append(byte);
    }
    return r;
}

QString MD5Texto(const QString& texto)
{
    // The hash is taken over Windows-1252 bytes, not UTF-8, so accented text gives a different key
    // if the encoding changes. The result is 32 upper-case hexadecimal characters.
    return QString::fromLatin1(QCryptographicHash::hash(TextoWindows1252(texto), QCryptographicHash::Md5).toHex()).toUpper();
}

QString ChavePublicacao(const QString& texto, const QString& numeroProcesso, const QDate& data)
{
    // Tabs, line breaks and blanks are removed, so texts that differ only in those share a key.
    // Example: digits 123, 5 March 2024 and the text "a b" give the hash of "12320240305ab".
    QString limpo = texto;
    limpo.remove(QRegularExpression(QStringLiteral("[\\t\\n\\r ]")));
    return MD5Texto(cnj::DigitosProcesso(numeroProcesso) + DataParaAAAAMMDD(data) + limpo);
}

QString ChaveIgnorada(const QString& descricao)
{
    // The text is cut to 7500 characters before folding, so whatever follows has no part in the
    // key.
    return MD5Texto(db::fold(descricao.left(7500)));
}

QString ChaveDesprezada(const QString& descricao)
{
    // The key is the number itself, not a hash: 0001234-5 becomes 12345, so punctuation and
    // leading zeros make no difference.
    return core::RetiraZerosEsquerda(core::ApenasNumeros(descricao));
}

// --- stored text ---------------------------------------------------------------------

QString RemoveQuebrasLinha(const QString& texto)
{
    QString r = texto;
    // A carriage return becomes a blank and a line feed disappears, so the pair leaves a single
    // blank between the lines.
    r.replace(QLatin1Char('\r'), QLatin1Char(' '));
    r.remove(QLatin1Char('\n'));
    return r;
}

QString RemovePontoVirgulaExtremos(const QString& texto)
{
    QString r = texto;
    // Takes off at most one semicolon at each end: ";;a;" becomes ";a".
    if (r.startsWith(QLatin1Char(';'))) r.remove(0, 1);
    if (r.endsWith(QLatin1Char(';'))) r.chop(1);
    return r;
}

QString TextoArmazenado(const TListaPublicadorItems& i)
{
    // An invalid date leaves its caption with nothing after it. The text is trimmed before the
    // semicolons are removed, because a blank at the end would hide one.
    const QString t = QStringLiteral("Data Disponibilização: ") + i.DataDisponibilizacao.date().toString(kDataBr)
                      + QStringLiteral(" Data Publicação: ") + i.DataPublicacao.date().toString(kDataBr)
                      + QStringLiteral(" Data Cadastro: ") + i.DataCadastro.date().toString(kDataBr) + QLatin1Char(' ')
                      + i.Orgao + QLatin1Char(' ') + i.Vara + QLatin1Char(' ') + i.Despacho + QLatin1Char(' ') + i.Texto;
    return RemoveQuebrasLinha(RemovePontoVirgulaExtremos(t.trimmed()));
}

// --- the store ------------------------------------------------------------------------

int InserePublicacoes(TListaPublicador& lista, int codigo, CaixaLog* log, QString& erro)
{
    if (lista.isEmpty()) return 0;
    db::Database& db = core::database();
    // The first item decides the duplicate rule for the whole list, so a list must not mix
    // providers that need different rules.
    const bool porChave = registroRodOduArquivo(lista.Items(0));
    const bool comArquivo = codigo == cpAASP;
    int inseridos = 0;
    for (int k = 0; k < lista.Count(); ++k) {
        TListaPublicadorItems& i = lista.Items(k);
        if (i.Processado) continue;
        QString chave;
        QString texto;
        qint64 existente = 0;
        try {
            // The key must be computed before the stored text replaces i.Texto two lines below;
            // computed afterwards, it would include the captions and dates and match nothing
            // stored earlier.
            chave = ChavePublicacao(i.Texto, i.NumProcesso, i.DataPublicacao.date());
            texto = TextoArmazenado(i);
            i.Texto = texto;
            existente = duplicado(db, i, porChave, comArquivo, chave);
        } catch (const std::exception& e) {
            // An error while preparing or searching is collected in erro and logged, and the loop
            // goes on with the next item.
            const QString msg = textoErro(e);
            erro += QStringLiteral(" ERRO AO INSERIR NO BD : ") + msg;
            core::GravaLog({}, {}, QStringLiteral("Erro ao importar publicação : ") + msg);
            continue;
        }
        // A duplicate counts as inserted too, with the id of the stored record; JaInserido is what
        // tells it from a new one. Nothing is written for it in this loop.
        if (existente != 0) {
            i.ID = existente;
            i.Inserido = true;
            i.JaInserido = true;
            continue;
        }
        try {
            // One transaction per record, so a failure loses that record and its trail but not the
            // ones already stored.
            db::Transaction t(db);
            const qint64 id = insereRegistro(db, i, texto, chave);
            if (id == 0) {
                t.rollback();
                continue;
            }
            // Runs inside the transaction, so the record and its audit row are committed together.
            RegistraInsercaoPublicacao(db, id);
            if (processoDesprezado(db, i.NumProcesso)) {
                // A publication of a discarded lawsuit is stored all the same and at once receives
                // status 3. The empty date makes the server's time the treatment date. The audit
                // row written next marks the discard as automatic and comes on top of the one this
                // call writes.
                AlteraTratamentoPublicacoes(db, {id}, MudancaTratamento{3, QStringLiteral("DESPREZADA"),
                                                                        core::session().userCode, {}});
                db.exec(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, par2, Cliente, valor) "
                                       "VALUES (:u, %1, :arquivo, 'Desprezado', 'Automatico', :par2, :cliente, 0)")
                            .arg(db.dialect().now()),
                        {{QStringLiteral("u"), core::session().userCode.left(30)},
                         {QStringLiteral("arquivo"), (QStringLiteral("importPub") + i.Publicador).left(60)},
                         {QStringLiteral("par2"), QStringLiteral("Pub:") + QString::number(id)},
                         {QStringLiteral("cliente"), i.NumProcesso.left(30)}});
            }
            t.commit();
            // The item is updated only after the commit, so an error up to that point cannot leave
            // it marked as stored. Its text is emptied here, and later steps have to read it from
            // the database by ID.
            i.ID = id;
            i.Inserido = true;
            i.JaInserido = false;
            i.Texto.clear();
            i.Md5 = chave;
            ++inseridos;
        } catch (const std::exception& e) {
            const QString msg = textoErro(e);
            erro += QStringLiteral("ERRO AO PROCESSAR PUBLICAÇÃO ") + i.CodPublicacao + QLatin1Char('\r') + msg;
            // Clears both flags, so GravaPublicacoes lists the item neither as new nor as
            // repeated.
            i.Inserido = false;
            i.JaInserido = false;
            core::GravaLog({}, {}, QStringLiteral("Erro ao processar publicação ") + i.Publicador
                                       + QStringLiteral(" codPublicacao : ") + i.CodPublicacao);
            core::GravaLog({}, {}, QStringLiteral("Msg : ") + msg);
        }
    }

    linha(log, QStringLiteral("Identificando as pastas nas publicações......"));
    // A second pass over the list, duplicates included, once the inserts are done.
    for (int k = 0; k < lista.Count(); ++k) {
        const TListaPublicadorItems& i = lista.Items(k);
        if (i.Processado && i.Publicador == QLatin1String("Kurier")) continue;
        linha(log, QStringLiteral("Identificando as pastas nas publicações (%1/%2)").arg(k + 1).arg(lista.Count()));
        const QString digitos = cnj::DigitosProcesso(i.NumProcesso.left(30));
        if (digitos.isEmpty()) continue;
        try {
            const QString pasta = pastaDoProcesso(db, digitos);
            if (pasta.isEmpty()) continue;
            // Goes by lawsuit number, not by id: other stored publications of the same lawsuit
            // that still lack a folder receive it too. A folder already recorded is kept.
            db.exec(QStringLiteral("UPDATE Rirod_Publicacoes SET codigo_comp = :pasta WHERE numero_processo = :n "
                                   "AND (codigo_comp IS NULL OR codigo_comp = '')"),
                    {{QStringLiteral("pasta"), pasta.left(70)}, {QStringLiteral("n"), digitos}});
        } catch (const std::exception& e) {
            // A failure here is logged but not added to erro: the publication stays stored,
            // without its folder.
            core::GravaLog({}, {}, QStringLiteral("Erro ao identificar a pasta da publicação. ") + textoErro(e));
            core::GravaLog({}, {}, QStringLiteral("Pub: %1 - %2").arg(i.ID).arg(i.NumProcesso));
        }
    }
    // Counts the new records; duplicates are not included.
    return inseridos;
}

namespace {

void confirmaKurier(CaixaLog* log, TListaPublicador& lista, const QString& c1, const QString& c2, const QString& nome)
{
    linha(log, QStringLiteral(" VERIFICANDO PUBLICAÇÕES PARA CONFIRMAR ") + nome.toUpper());
    int qtd = 0;
    const auto& g = ganchosPublicacoes();
    // An unset hook is reported as a failed confirmation. The hook puts the number of confirmed
    // publications in qtd; success with 0 adds no further line.
    const bool ok = g.confirmaKurier && g.confirmaKurier(lista, c1, c2, qtd);
    if (!ok)
        linha(log, QStringLiteral(" Falha na confirmação de recebimento das publicações junto ao Kurier."));
    else if (qtd > 0)
        linha(log, QStringLiteral(" CONFIRMANDO %1 PUBLICAÇÕES NO SERVIDOR ").arg(qtd) + nome.toUpper());
}

const QString kTracos(48, QLatin1Char('-'));

} // namespace

int GravaPublicacoes(CaixaLog* log, TListaPublicador& lista, const QString& credencial1, int codigo,
                     const QString& credencial2)
{
    const QString nome = NomePublicador(codigo);
    const int total = lista.Count();
    QString erro;
    linha(log, QStringLiteral(" GRAVANDO AS INFORMAÇÕES NO BANCO DE DADOS."));
    if (total > 0) InserePublicacoes(lista, codigo, log, erro);

    QString repetidos, novos;
    int qtdRepetidos = 0, qtdNovos = 0;
    // Sorts the items by the flags InserePublicacoes left. One that failed has Inserido false and
    // enters neither list, so new and repeated together may come to less than the total.
    for (int k = 0; k < total; ++k) {
        const TListaPublicadorItems& i = lista.Items(k);
        const QString data = i.DataPublicacao.date().toString(kDataBr);
        if (i.Inserido && i.JaInserido) {
            repetidos += QString::number(i.ID) + QLatin1Char(',');
            linha(log, QStringLiteral(" PUBLICAÇÃO REPETIDA* ") + i.CodPublicacao + QStringLiteral(" - ") + data);
            ++qtdRepetidos;
        } else if (i.Inserido) {
            novos += QString::number(i.ID) + QLatin1Char(',');
            linha(log, QStringLiteral(" PUBLICAÇÃO ") + i.CodPublicacao + QStringLiteral(" - ") + data);
            ++qtdNovos;
        }
    }
    if (!erro.isEmpty() && total > 0) linha(log, QStringLiteral(" **ERRO AO INSERIR PUBLICAÇÃO ") + erro);

    const auto& g = ganchosPublicacoes();
    const QString verificando = QStringLiteral(" VERIFICANDO PUBLICAÇÕES PARA CONFIRMAR ") + nome.toUpper();
    const auto confirmando = [&](int qtd) {
        linha(log, QStringLiteral(" CONFIRMANDO %1 PUBLICAÇÕES NO SERVIDOR ").arg(qtd) + nome.toUpper());
    };
    // Providers not listed have no confirmation step. For Advise and RodOdu the whole list is
    // reported as confirmed, while PubOnline and Kurier report the number their hook returns.
    // Apart from Kurier, a refusal leaves no line in the log.
    switch (codigo) {
    case cpKurier: confirmaKurier(log, lista, credencial1, credencial2, nome); break;
    case cpAdvise:
        linha(log, verificando);
        if (g.confirmaAdvise && g.confirmaAdvise(lista, log, credencial1, credencial2)) confirmando(total);
        break;
    case cpPubOnline: {
        linha(log, verificando);
        int qtd = 0;
        if (g.confirmaPubOnline && g.confirmaPubOnline(lista, qtd) && qtd > 0) confirmando(qtd);
        break;
    }
    case cpRodOdu:
        linha(log, verificando);
        if (g.confirmaRodOdu && g.confirmaRodOdu(log, credencial1, credencial2, lista)) confirmando(total);
        break;
    default: break;
    }

    const bool arquivo = codigo == cpRodOdu03 || codigo == cpRodOdu04;
    if (total == 0) {
        linha(log, QStringLiteral(" **ERROR : REGISTROS NÃO SALVO NO BANCO DE DADOS"));
    } else {
        linha(log, QStringLiteral(" PREPARANDO PUBLICAÇÕES PARA LEITURA..."));
        // An import from these files also opens the repeated publications for treatment; the other
        // providers open just the new ones. The closing note of the summary tells the user the
        // same, so both must change together.
        QString ids = arquivo ? repetidos + novos : novos;
        if (!ids.isEmpty()) {
            // Removes the comma after the last id: "12,15," becomes "12,15".
            ids.chop(1);
            if (g.abreTratamento) g.abreTratamento(ids);
            linha(log, QStringLiteral(" PROCESSO FINALIZADO..."));
        }
    }
    AdicionaLinhaLog(log, kTracos);
    AdicionaLinhaLog(log, QStringLiteral("| RESULTADO DA IMPORTAÇÃO                       "));
    AdicionaLinhaLog(log, kTracos);
    AdicionaLinhaLog(log, QStringLiteral("| Quantidade Publicações : %1").arg(total));
    AdicionaLinhaLog(log, QStringLiteral("| Quantidade Repetidas ou já inseridas : %1").arg(qtdRepetidos));
    AdicionaLinhaLog(log, QStringLiteral("| Quantidade Novas Publicações : ( %1 ) ").arg(qtdNovos));
    AdicionaLinhaLog(log, kTracos);
    AdicionaLinhaLog(log, agoraArmazem());
    AdicionaLinhaLog(log, kTracos);
    // Tells the user where to look, according to which ids were passed to the treatment above.
    if (arquivo)
        AdicionaLinhaLog(log, QStringLiteral("|Obs : As publicações desse arquivo serão apresentadas na aba \"Ver\""));
    else
        AdicionaLinhaLog(log, QStringLiteral("|Obs : Publicações repetidas ou já inseridas estão na aba \"Publicações\", "
                                             "as novas publicações serão apresentadas na aba \"Ver\""));
    return qtdNovos;
}

void GravaPublicacoesKurier(CaixaLog* log, TListaPublicador& lista, const QString& credencial1, int codigo,
                            const QString& credencial2)
{
    const QString nome = NomePublicador(codigo);
    QString erro;
    // The short form of GravaPublicacoes: it stores and confirms, but lists no items, opens no
    // treatment and writes no summary.
    linha(log, QStringLiteral(" GRAVANDO AS INFORMAÇÕES NO BANCO DE DADOS."));
    if (!lista.isEmpty()) InserePublicacoes(lista, codigo, log, erro);
    if (!erro.isEmpty() && !lista.isEmpty()) linha(log, QStringLiteral(" **ERRO AO INSERIR PUBLICAÇÃO ") + erro);
    confirmaKurier(log, lista, credencial1, credencial2, nome);
}

// --- helpers ---------------------------------------------------------------------------

QString ValorPorChave(const QString& chave, const QStringList& chaves, const QStringList& textos)
{
    // The lists are parallel: the position of the key gives the text. An unknown key, or one
    // beyond the end of the texts, gives an empty string.
    const qsizetype k = chaves.indexOf(chave);
    return k >= 0 && k < textos.size() ? textos.at(k) : QString();
}

QString NomePublicador(int codigo)
{
    // Keys and names pair by position, so a new provider needs an entry in both lists. A code
    // outside 0 to 9 gives an empty name.
    static const QStringList chaves = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const QStringList textos = {"Kurier", "AASP", "PubOnline", "RodOdu", "Destaque",
                                       "Advise", "Snap", "RodOdu-03", "RodOdu-04", "InfoCons"};
    return ValorPorChave(QString::number(codigo), chaves, textos);
}

QString VariantParaTexto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

QString DataParaAAAAMMDD(const QDate& data)
{
    // An invalid date gives an empty string, and the content key is then built without a date
    // part.
    return data.toString(QStringLiteral("yyyyMMdd"));
}

QString ConverteDataISO(const QString& texto)
{
    // Text without a hyphen is returned unchanged. The rest is cut by fixed positions:
    // 2024-03-05T14:30:00 becomes 05/03/2024 14:30:00. A date without a time keeps the blank at
    // its end.
    if (!texto.contains(QLatin1Char('-'))) return texto;
    QString r = texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/') + texto.left(4) + QLatin1Char(' ')
                + texto.mid(11, 8);
    r.replace(QLatin1Char('T'), QLatin1Char(' '));
    return r;
}

QString ExtraiNumeroProcesso(const QString& texto)
{
    QString fallback;
    qsizetype inicio = 0;
    while (true) {
        // The search starts one character after the previous blank, which is still the first
        // character of the piece; it vanishes when the digits are extracted.
        const qsizetype branco = texto.indexOf(QLatin1Char(' '), inicio + 1);
        if (branco < 0) break; // the text after the last blank is not examined
        const QString digitos = cnj::DigitosProcesso(texto.mid(inicio, branco - inicio));
        inicio = branco;
        if (digitos.isEmpty()) continue;
        // The first piece with valid check digits ends the search. If the whole does not pass, its
        // first 20 digits are tried, which finds a number with further digits attached to its end.
        if (cnj::ConfereDigitoCNJ(digitos)) return cnj::FormataNumeroCNJ(digitos);
        if (cnj::ConfereDigitoCNJ(digitos.left(20))) return cnj::FormataNumeroCNJ(digitos.left(20));
        // Not a valid CNJ number, but kept in case none turns up; a later candidate replaces an
        // earlier one. It needs at least 5 digits, and with more than 22 it must also begin with a
        // year from 1960 to 2099. So 12345 is kept, while a run of 30 digits beginning with 0001
        // is not.
        if (digitos.size() > 4) {
            const int ano = digitos.left(4).toInt();
            if ((ano >= 1960 && ano <= 2099) || digitos.size() <= 22) fallback = digitos;
        }
    }
    return fallback;
}

QString LeArquivoTexto(const QString& caminho)
{
    QFile f(caminho);
    // A missing or unreadable file gives the same empty result as an empty one.
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

namespace {
QString& pastaPublicadorTeste()
{
    // Set by tests to replace the application data folder; while empty, the normal location
    // applies.
    static QString pasta;
    return pasta;
}
} // namespace

void setPastaPublicadorForTesting(const QString& pasta) { pastaPublicadorTeste() = pasta; }

QString SalvaArquivoPublicador(const QString& conteudo, const QString& extensao, const QString& publicador)
{
    // The provider name and the user part keep only letters, digits and "_".
    static const QRegularExpression fora(QStringLiteral("[^A-Za-z0-9_]"));
    // User, provider and extension become parts of the path, so separators and dots are removed
    // from them first.
    QString usuario = core::session().userCode;
    usuario.remove(fora);
    QString nomePublicador = publicador;
    nomePublicador.remove(fora);
    QString ext = extensao;
    ext.remove(fora);
    const QString raiz = pastaPublicadorTeste().isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : pastaPublicadorTeste();
    const QString pasta = raiz + QStringLiteral("/PublicacoesLavrix/") + nomePublicador;
    QString caminho;
    bool escrito = false;
    try {
        if (!QDir().mkpath(pasta)) throw std::runtime_error("não foi possível criar a pasta " + pasta.toStdString());
        const QString carimbo = QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyy_HHmmss"));
        // A name another import of the same second (this or another program
        // of the user) took is skipped: the file is created only when new.
        QFile f;
        // The first try has no counter, for example Pub_05032024_143000_ANA.txt; if that name is
        // taken, the next is Pub_05032024_143000_1_ANA.txt.
        for (int n = 0;; ++n) {
            caminho = pasta + QStringLiteral("/Pub_") + carimbo
                      + (n == 0 ? QStringLiteral("_") : QStringLiteral("_%1_").arg(n)) + usuario + QLatin1Char('.') + ext;
            f.setFileName(caminho);
            if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text)) break;
            // If the open failed and no such file exists, the name was not the problem and another
            // one would not help. The limit of 1000 keeps the loop finite.
            if (!QFile::exists(caminho) || n >= 1000) throw std::runtime_error(f.errorString().toStdString());
        }
        f.write(conteudo.toUtf8());
        if (!conteudo.endsWith(QLatin1Char('\n'))) f.write("\n");
        // Forces the buffered text out, so a write error such as a full disk appears here and not
        // unnoticed when the file closes.
        if (!f.flush()) throw std::runtime_error(f.errorString().toStdString());
        escrito = true;
    } catch (const std::exception& e) {
        // Errors of the block above stop here: they go to the log and the audit, and the caller
        // sees an empty path.
        const QString msg = QString::fromUtf8(e.what());
        core::GravaLog({}, {}, QStringLiteral("Erro ao salvar arquivo de publicação da ") + publicador);
        core::GravaLog({}, {}, QStringLiteral("Erro : ") + msg);
        core::GravaSegPar5(QStringLiteral("importPub") + publicador, QStringLiteral("SalvarArquivo"),
                           QStringLiteral("Erro"), msg, {}, {});
    }
    if (!escrito) return {};
    core::GravaLog({}, {}, QStringLiteral("Arquivo do publicador ") + publicador + QStringLiteral(" salvo em ") + caminho);
    core::GravaSegPar5(QStringLiteral("importPub") + publicador, QStringLiteral("SalvarArquivo"), caminho, {}, {}, {});
    return caminho;
}

QString DataPublicacaoMaisAntiga(const QString& padraoPublicador)
{
    db::Database& db = core::database();
    // Looks at untreated publications only. The provider is a LIKE pattern, so one call can cover
    // several names. Dates before 1990 are ignored, and without a match the result is empty.
    db::Query q = db.query(
        QStringLiteral("SELECT data_publicacao AS d FROM Rirod_Publicacoes WHERE status = 0 "
                       "AND data_publicacao >= :inicio AND publicador LIKE :padrao ORDER BY data_publicacao LIMIT 1"),
        {{QStringLiteral("inicio"), QDateTime(QDate(1990, 1, 1), QTime(0, 0))},
         {QStringLiteral("padrao"), padraoPublicador}});
    q.exec();
    if (!q.next()) return {};
    const QDateTime d = q.dateTime(QStringLiteral("d"));
    return d.isValid() ? d.date().toString(kDataBr) : QString();
}

} // namespace lavrix::publications
