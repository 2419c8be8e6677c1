#include "publications/rules/importacaopublicacoes.h"

#include "core/routines/texto.h"
#include "platform/db/query.h"
#include "publications/data/files/dbase/leitordbase.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentostore.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/data/u_publicador.h"
#include "publications/data/files/u_publicador_arquivo.h"
#include "platform/text/texthelpers.h"

#include <QFile>
#include <QFileInfo>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

// The lawsuit number as the work table keeps it.
QString numeroTrabalho(const QString& numero, bool retiraZeros)
{
    return retiraZeros && !numero.isEmpty() ? core::RetiraZerosEsquerda(numero) : numero;
}

QVariant dataOuNulo(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime)); }

void passo(const OpcoesImportacao& o)
{
    if (o.progresso) o.progresso();
}

// Same date of a movement or list entry (column c) as the work-table row.
QString mesmaData(const db::Database& db, const QString& c, bool usaDisponibilizacao)
{
    const auto& d = db.dialect();
    QString r = d.dateOf(c) + QStringLiteral(" = ") + d.dateOf(QStringLiteral("RovOzuz.Dt_Publicacao"));
    if (usaDisponibilizacao) r = QStringLiteral("(%1 OR %2 = %3)").arg(r, d.dateOf(c), d.dateOf(QStringLiteral("RovOzuz.DataDisponibilizacao")));
    return r;
}

// Same text: the first 7,500 characters, ignoring case and accents.
QString mesmoTexto(const QString& c)
{
    return QStringLiteral("fold(substr(%1, 1, 7500)) = fold(substr(RovOzuz.Decisao, 1, 7500))").arg(c);
}

// Pending RodOdu log entries of the condition get a treatment status, the
// user and the date (ignored 2, discarded 3).
void trataLogRodOdu(db::Database& db, int status, const QString& condicao, const QString& usuario)
{
    db.exec(QStringLiteral("UPDATE Rirod_RodOdu_Log SET status = %1, data_tratamento = %2, usuario_pub_ignorada = :usuario, "
                           "data_pub_ignorada = %2 WHERE status = 0 AND %3")
                .arg(QString::number(status), db.dialect().now(), condicao),
            {{"usuario", usuario}});
}

QList<qint64> ids(db::Database& db, const QString& sql, const db::Params& p = {})
{
    QList<qint64> r;
    db::Query q = db.select(sql, p);
    while (q.next()) r << q.value(0).toLongLong();
    return r;
}

struct Leitura {
    std::function<bool(RegistroArquivo&)> proximo;
};

ResultadoImportacao carrega(db::Database& db, const OpcoesImportacao& opcoes, int linhas, const Leitura& leitura)
{
    ResultadoImportacao r;
    r.linhas = linhas;
    CriarTabelaTemporaria(db, TabelaTrabalho, true);
    RegistroArquivo reg;
    int contador = 0;
    while (leitura.proximo(reg)) {
        ++contador;
        try {
            if (InsereRegistroTrabalho(db, reg, opcoes.retiraZeros)) ++r.inseridas;
        } catch (const db::DbError&) {
            r.detalhes += BlocoDetalhes(QString::number(contador), QString(), QString(),
                                        reg.data.toString(QStringLiteral("dd/MM/yyyy")), reg.numProcesso, reg.tribunal,
                                        reg.texto, true);
        }
        passo(opcoes);
    }
    db.exec(s("UPDATE RovOzuz SET Codigo_Comp = '', CodCliente = '' WHERE COALESCE(NumProcesso, '') = ''"));
    CasaPastas(db, opcoes);
    MarcaLinhas(db, opcoes);
    if (opcoes.mostraDetalhes) r.detalhes += DetalhesSemPasta(db);
    CompletaTribunais(db);
    return r;
}

} // namespace

bool InsereRegistroTrabalho(db::Database& db, const RegistroArquivo& r, bool retiraZeros)
{
    if (!r.data.isValid()) return false;
    const QString numero = numeroTrabalho(r.numProcesso, retiraZeros);
    const QString md5 = MD5Texto(r.descricao + r.numProcesso + DataParaAAAAMMDD(r.data));
    db.exec(s("INSERT INTO RovOzuz (Codigo_Comp, CodCliente, Dt_Publicacao, NumProcesso, SoNumProcesso, Tribunal, Decisao, "
              "Atualiza, MCliente, OutraParte, Descricao, UF, Vara, Cliente, OAB, Cidade, Pagina, ClienteArq, Importado, "
              "Ignorado, Desprezada, Duplicada, OrigemPub, CodPub, Exportada, IdentMov, DataDisponibilizacao, DataCadastro, "
              "identPublicacao, Jornal, Status, StatusPrc, Md5) VALUES ('', '', :data, :num, :sonum, :trib, :texto, 0, 1, '', "
              "'', :uf, :vara, '', :oab, :cidade, :pagina, :clientearq, 0, 0, 0, 0, :origem, :codpub, :exportada, 0, :disp, "
              ":cad, '', '', '', '', :md5)"),
            {{"data", QDateTime(r.data, QTime(0, 0))},
             {"num", numero},
             {"sonum", core::RetiraZerosEsquerda(core::ApenasNumeros(r.numProcesso))},
             {"trib", r.tribunal},
             {"texto", r.texto},
             {"uf", r.uf},
             {"vara", r.vara},
             {"oab", r.oab},
             {"cidade", r.cidade},
             {"pagina", r.pagina},
             {"clientearq", r.clienteArq},
             {"origem", r.origem},
             {"codpub", r.codPub},
             {"exportada", r.exportada},
             {"disp", dataOuNulo(r.dataDisponibilizacao)},
             {"cad", dataOuNulo(r.dataCadastro)},
             {"md5", md5}});
    return true;
}

void CasaPastas(db::Database& db, const OpcoesImportacao& opcoes)
{
    const bool strip = opcoes.retiraZeros;
    auto z = [strip](const QString& e) { return strip ? QStringLiteral("RetiraZeroEsquerda(%1)").arg(e) : e; };
    ApagaTabelaTemporaria(db, s("temp_pastas_numero"));
    ApagaTabelaTemporaria(db, s("rovozuz_casadas"));
    db.exec(s("CREATE TEMPORARY TABLE temp_pastas_numero (Codigo_comp VARCHAR(50), Cliente VARCHAR(30), outraparte TEXT, "
              "Tribunal VARCHAR(30), numprc1 VARCHAR(50), numprc2 VARCHAR(50), numprc3 VARCHAR(50), numprc4 VARCHAR(50), "
              "D_numero VARCHAR(50), D_Protocolo VARCHAR(50))"));
    const QString numeros = s("(SELECT NumProcesso FROM RovOzuz WHERE COALESCE(NumProcesso, '') <> '')");
    const QString insere =
        QStringLiteral("INSERT INTO temp_pastas_numero SELECT DISTINCT p.Codigo_Comp, p.Cliente, p.OutraParte, p.Tribunal, %1, "
                       "SoNumeros(p.NumPrc2), SoNumeros(p.NumPrc3), SoNumeros(p.NumPrc4), %2, %3 "
                       "FROM Rirod_Pastas p LEFT JOIN Rirod_Distribuicao d ON d.Codigo_Comp = p.Codigo_Comp WHERE ")
            .arg(z(s("p.NumPrc1_Sonumeros")), z(s("SoNumeros(d.D_NumPrc)")), z(s("SoNumeros(d.D_Protocolo)")));
    db.exec(insere + z(s("p.NumPrc1_Sonumeros")) + s(" IN ") + numeros);
    passo(opcoes);
    QString porInstancia = z(s("d.D_NumPrc_Sonumeros")) + s(" IN ") + numeros;
    if (strip) porInstancia += s(" OR d.D_NumPrc_Sonumeros IN ") + numeros;
    db.exec(insere + porInstancia);
    passo(opcoes);
    db.exec(insere + z(s("d.D_Protocolo_Sonumeros")) + s(" IN ") + numeros);
    db.exec(insere + z(s("SoNumeros(d.D_Protocolo)")) + s(" IN ") + numeros);
    passo(opcoes);

    const QStringList cols = ColunasTrabalho();
    QStringList sel;
    for (const QString& c : cols) sel << s("w.") + c;
    db.exec(QStringLiteral("CREATE TEMPORARY TABLE rovozuz_casadas AS SELECT DISTINCT w.Sequencial AS SeqOrigem, %1, "
                           "p.Codigo_comp AS PPasta, p.Cliente AS PCliente, p.outraparte AS POutraParte "
                           "FROM RovOzuz w LEFT JOIN temp_pastas_numero p ON COALESCE(w.NumProcesso, '') <> '' AND "
                           "(w.NumProcesso = p.numprc1 OR w.NumProcesso = p.D_numero OR w.NumProcesso = p.D_Protocolo)")
                .arg(sel.join(QStringLiteral(", "))));
    passo(opcoes);
    db.exec(s("DELETE FROM RovOzuz"));
    QStringList destino, origem;
    for (const QString& c : cols) {
        if (c == QLatin1String("Duplicada") || c == QLatin1String("identPublicacao") || c == QLatin1String("Jornal")
            || c == QLatin1String("Status") || c == QLatin1String("StatusPrc"))
            continue;
        destino << c;
        if (c == QLatin1String("Codigo_Comp")) origem << s("COALESCE(PPasta, '')");
        else if (c == QLatin1String("CodCliente") || c == QLatin1String("Cliente")) origem << s("COALESCE(PCliente, '')");
        else if (c == QLatin1String("OutraParte")) origem << s("POutraParte");
        else origem << c;
    }
    db.exec(QStringLiteral("INSERT INTO RovOzuz (%1) SELECT %2 FROM rovozuz_casadas ORDER BY SeqOrigem, PPasta")
                .arg(destino.join(QStringLiteral(", ")), origem.join(QStringLiteral(", "))));
    passo(opcoes);
    db.exec(s("UPDATE RovOzuz SET Codigo_Comp = '' WHERE COALESCE(NumProcesso, '') = ''"));
    ApagaTabelaTemporaria(db, s("temp_pastas_numero"));
    ApagaTabelaTemporaria(db, s("rovozuz_casadas"));
    passo(opcoes);
}

void MarcaLinhas(db::Database& db, const OpcoesImportacao& opcoes)
{
    const bool disp = opcoes.usaDataDisponibilizacao;
    const auto& d = db.dialect();
    const QString codPubTexto = d.toText(s("RovOzuz.CodPub"));
    const bool rodOdu = opcoes.layout == lpRodOdu;

    // 1. Pending RodOdu log entries already made movements.
    if (rodOdu) {
        db.exec(QStringLiteral("UPDATE Rirod_RodOdu_Log SET status = 1 WHERE status = 0 AND EXISTS (SELECT 1 FROM RovOzuz "
                               "WHERE RovOzuz.OrigemPub = 'rododuWS' AND %1 = Rirod_RodOdu_Log.codPublicacao AND EXISTS "
                               "(SELECT 1 FROM Rirod_ProcMov m WHERE m.Codigo_Comp = RovOzuz.Codigo_Comp AND %2 AND %3))")
                    .arg(codPubTexto, mesmaData(db, s("m.Data"), disp), mesmoTexto(s("m.Descricao"))));
        db.exec(QStringLiteral("UPDATE Rirod_RodOdu_Log SET status = 1 WHERE status = 0 AND EXISTS (SELECT 1 FROM RovOzuz "
                               "WHERE RovOzuz.OrigemPub = 'rododuWS' AND %1 = Rirod_RodOdu_Log.codPublicacao AND EXISTS "
                               "(SELECT 1 FROM Rirod_ProcMov m WHERE m.Codigo_Comp = RovOzuz.Codigo_Comp AND "
                               "m.integracao_ident IN ('rododuWS', 'logws') AND %2 AND m.integracao_id = RovOzuz.CodPub))")
                    .arg(codPubTexto, mesmaData(db, s("m.Data"), disp)));
        passo(opcoes);
    }

    // 2. Rows already made movements of their folder.
    const QString integrada = QStringLiteral("FROM Rirod_ProcMov m WHERE m.Codigo_Comp = RovOzuz.Codigo_Comp AND "
                                             "(COALESCE(m.integracao_id, 0) <> 0 OR COALESCE(m.integracao_ident, '') <> '') "
                                             "AND %1 AND %2")
                                  .arg(mesmaData(db, s("m.Data"), disp), mesmoTexto(s("m.Descricao")));
    db.exec(QStringLiteral("UPDATE RovOzuz SET Importado = 1, IdentMov = (SELECT MAX(m.Ident) %1) "
                           "WHERE COALESCE(Duplicada, 0) = 0 AND COALESCE(Codigo_Comp, '') <> '' AND EXISTS (SELECT 1 %1)")
                .arg(integrada));
    const QString integradaWS = QStringLiteral("FROM Rirod_ProcMov m WHERE m.Codigo_Comp = RovOzuz.Codigo_Comp AND "
                                               "m.integracao_ident IN ('rododuWS', 'logws') AND %1 AND m.integracao_id = RovOzuz.CodPub")
                                    .arg(mesmaData(db, s("m.Data"), disp));
    db.exec(QStringLiteral("UPDATE RovOzuz SET Importado = 1, IdentMov = (SELECT MAX(m.Ident) %1) WHERE "
                           "COALESCE(Duplicada, 0) = 0 AND OrigemPub = 'rododuWS' AND EXISTS (SELECT 1 %1)")
                .arg(integradaWS));
    passo(opcoes);

    // 3. Discard entries without a lawsuit.
    try {
        db.exec(s("DELETE FROM Rirod_Publicacoes_Desprezadas WHERE COALESCE(descricao, '') = ''"));
    } catch (const db::DbError&) {
    }
    passo(opcoes);

    MarcaIgnoradas(db, opcoes);
    MarcaDesprezadas(db, opcoes);

    // 4. Rows without a folder take the folder of the instance of their lawsuit.
    const QString instancia = s("FROM Rirod_Distribuicao d JOIN Rirod_Pastas p ON p.Codigo_Comp = d.Codigo_Comp "
                                "WHERE d.D_NumPrc_Sonumeros = RovOzuz.NumProcesso");
    db.exec(QStringLiteral("UPDATE RovOzuz SET Codigo_Comp = (SELECT d.Codigo_Comp %1 ORDER BY d.D_Codigo LIMIT 1), "
                           "Tribunal = (SELECT d.D_Tribunal %1 ORDER BY d.D_Codigo LIMIT 1), "
                           "CodCliente = (SELECT p.Cliente %1 ORDER BY d.D_Codigo LIMIT 1), "
                           "Cliente = (SELECT p.Cliente %1 ORDER BY d.D_Codigo LIMIT 1) "
                           "WHERE COALESCE(Codigo_Comp, '') = '' AND COALESCE(NumProcesso, '') <> '' AND EXISTS (SELECT 1 %1)")
                .arg(instancia));
    passo(opcoes);

    MarcaDuplicadas(db);
    passo(opcoes);
}

void MarcaIgnoradas(db::Database& db, const OpcoesImportacao& opcoes)
{
    const bool disp = opcoes.usaDataDisponibilizacao;
    const QString codPubTexto = db.dialect().toText(s("RovOzuz.CodPub"));
    const bool rodOdu = opcoes.layout == lpRodOdu;
    // Ignored publications.
    const QString ignorada = QStringLiteral("FROM Rirod_Publicacoes_Ignoradas i WHERE %1 AND %2")
                                 .arg(mesmaData(db, s("i.data_publicacao"), disp), mesmoTexto(s("i.descricao")));
    const QList<qint64> ignoradas =
        ids(db, QStringLiteral("SELECT id FROM Rirod_Publicacoes WHERE status = 0 AND id IN (SELECT RovOzuz.CodPub FROM RovOzuz "
                               "WHERE RovOzuz.OrigemPub LIKE 'Pub-%' AND RovOzuz.CodPub > 0 AND EXISTS (SELECT 1 %1))")
                    .arg(ignorada));
    if (!ignoradas.isEmpty())
        AlteraTratamentoPublicacoes(db, ignoradas, {.status = 2, .acao = s("IGNORADO_AUT"), .usuario = opcoes.usuario, .data = {}});
    passo(opcoes);
    if (rodOdu) {
        trataLogRodOdu(db, 2,
                       QStringLiteral("EXISTS (SELECT 1 FROM RovOzuz WHERE RovOzuz.OrigemPub = 'rododuWS' AND %1 = "
                                      "Rirod_RodOdu_Log.codPublicacao AND EXISTS (SELECT 1 %2))")
                           .arg(codPubTexto, ignorada),
                       opcoes.usuario);
        passo(opcoes);
    }
    db.exec(QStringLiteral("UPDATE RovOzuz SET Ignorado = 1, Importado = 0, Desprezada = 0, Duplicada = 0 WHERE EXISTS "
                           "(SELECT 1 %1 AND i.cod_publicador IN ('rododuArquivo', 'Pub-Arquivo'))")
                .arg(ignorada));
    passo(opcoes);
}

void MarcaDesprezadas(db::Database& db, const OpcoesImportacao& opcoes)
{
    const bool rodOdu = opcoes.layout == lpRodOdu;
    // Discarded lawsuits: the digits without leading zeros.
    const QString chaveLinha = s("RetiraZeroEsquerda(SoNumeros(RovOzuz.NumProcesso))");
    const QString desprezada =
        QStringLiteral("COALESCE(%1, '') <> '' AND EXISTS (SELECT 1 FROM Rirod_Publicacoes_Desprezadas x WHERE x.chave_processo = %1)")
            .arg(chaveLinha);
    const QList<qint64> desprezadas =
        ids(db, QStringLiteral("SELECT id FROM Rirod_Publicacoes WHERE status = 0 AND RetiraZeroEsquerda(SoNumeros(numero_processo)) "
                               "IN (SELECT %1 FROM RovOzuz WHERE %2)")
                    .arg(chaveLinha, desprezada));
    if (!desprezadas.isEmpty())
        AlteraTratamentoPublicacoes(db, desprezadas, {.status = 3, .acao = s("DESPREZADO_AUT"), .usuario = opcoes.usuario, .data = {}});
    passo(opcoes);
    if (rodOdu) {
        trataLogRodOdu(db, 3,
                       QStringLiteral("RetiraZeroEsquerda(SoNumeros(numero_processo)) IN (SELECT %1 FROM RovOzuz WHERE %2)")
                           .arg(chaveLinha, desprezada),
                       opcoes.usuario);
        passo(opcoes);
    }
    try {
        db.exec(QStringLiteral("UPDATE RovOzuz SET Desprezada = 1, Importado = 0, Ignorado = 0, Duplicada = 0 WHERE %1").arg(desprezada));
    } catch (const db::DbError&) {
    }
    passo(opcoes);

}

void MarcaDuplicadas(db::Database& db)
{
    // Duplicated store publications.
    db.exec(s("UPDATE RovOzuz SET Duplicada = 1, Importado = 0 WHERE CodPub > 0 AND OrigemPub LIKE 'Pub-%' AND EXISTS "
              "(SELECT 1 FROM Rirod_Publicacoes p WHERE p.id = RovOzuz.CodPub AND p.status = 4)"));
}


void CompletaTribunais(db::Database& db)
{
    db.exec(s("UPDATE RovOzuz SET "
              "Tribunal = (SELECT t.Descricao FROM Rirod_Pastas p JOIN Rirod_Tribunais t ON t.Codigo = p.Tribunal "
              "WHERE p.Codigo_Comp = RovOzuz.Codigo_Comp LIMIT 1), "
              "Status = (SELECT p.Status FROM Rirod_Pastas p WHERE p.Codigo_Comp = RovOzuz.Codigo_Comp LIMIT 1), "
              "StatusPrc = (SELECT p.StatusPrc FROM Rirod_Pastas p WHERE p.Codigo_Comp = RovOzuz.Codigo_Comp LIMIT 1) "
              "WHERE COALESCE(Codigo_Comp, '') <> ''"));
    db.exec(s("UPDATE RovOzuz SET Tribunal = ' ' WHERE COALESCE(Codigo_Comp, '') = ''"));
    db.exec(s("UPDATE RovOzuz SET "
              "Jornal = (SELECT p.jornal FROM Rirod_Publicacoes p WHERE p.id = RovOzuz.CodPub), "
              "identPublicacao = (SELECT p.cod_publicacao FROM Rirod_Publicacoes p WHERE p.id = RovOzuz.CodPub) "
              "WHERE OrigemPub LIKE 'Pub-%'"));
}

QString DetalhesSemPasta(db::Database& db)
{
    QString r;
    for (const LinhaSemPasta& l : LinhasSemPasta(db))
        r += BlocoDetalhes(QString::number(l.sequencial), l.pasta, l.cliente, l.publicacao.date().toString(QStringLiteral("dd/MM/yyyy")),
                           l.numero, l.tribunal, l.decisao);
    return r;
}

ResultadoImportacao ImportaArquivoTexto(db::Database& db, const QString& caminho, const OpcoesImportacao& opcoes)
{
    ResultadoImportacao r;
    if (caminho.trimmed().isEmpty()) {
        r.aviso = {AvisoImportacao::Erro, s("O caminho para Importação do arquivo txt não foi preenchido.")};
        return r;
    }
    if (!QFileInfo::exists(caminho)) {
        r.aviso = {AvisoImportacao::Aviso, s("Arquivo para Importação não encontrado.")};
        return r;
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        r.aviso = {AvisoImportacao::Erro, s("Ocorreu um erro ao abrir o arquivo.")};
        return r;
    }
    const QByteArray tudo = f.readAll();
    f.close();
    const QList<QByteArray> linhasBrutas = tudo.split('\n');
    if (opcoes.layout == lpNetWord) {
        QString texto;
        for (const QByteArray& l : linhasBrutas) {
            texto += DecodificaArquivoRodOdu(l.endsWith('\r') ? l.chopped(1) : l);
            texto += QLatin1Char('\n');
        }
        QTextStream entrada(&texto);
        LeitorNetWord leitor(entrada);
        return carrega(db, opcoes, int(linhasBrutas.size()), {[&](RegistroArquivo& reg) { return leitor.proximo(reg); }});
    }
    int i = 0;
    const VersaoRodOdu versao = opcoes.layout == lpInfoCons ? VersaoRodOdu::Versao4 : opcoes.versao;
    return carrega(db, opcoes, int(linhasBrutas.size()), {[&](RegistroArquivo& reg) {
                       while (i < linhasBrutas.size()) {
                           QByteArray l = linhasBrutas.at(i++);
                           if (l.endsWith('\r')) l.chop(1);
                           if (l.isEmpty()) continue;
                           reg = RegistroRodOdu(CamposRodOdu(DecodificaArquivoRodOdu(l)), versao, opcoes.origemPadrao);
                           return true;
                       }
                       return false;
                   }});
}

ResultadoImportacao ImportaCamposInfoCons(db::Database& db, const QList<QStringList>& campos, const OpcoesImportacao& opcoes)
{
    int i = 0;
    return carrega(db, opcoes, int(campos.size()), {[&](RegistroArquivo& reg) {
                       if (i >= campos.size()) return false;
                       reg = RegistroRodOdu(campos.at(i++), VersaoRodOdu::Versao4, opcoes.origemPadrao);
                       return true;
                   }});
}

QList<MovimentoDataVenia> MovimentosTramita(const QString& tramita)
{
    QList<MovimentoDataVenia> r;
    QString pendente;
    QDate data;
    auto escreve = [&] {
        QString texto = pendente.mid(pendente.indexOf(QLatin1Char('=')) + 1);
        texto.remove(QLatin1Char('"'));
        texto.remove(QLatin1Char('\''));
        r << MovimentoDataVenia{data, texto.left(762)};
    };
    QString normal = tramita;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& linha : normal.split(QLatin1Char('\n'))) {
        if (linha.startsWith(QLatin1String("chave"))) continue;
        if (linha.startsWith(QLatin1String("Dt"))) {
            if (pendente.startsWith(QLatin1String("Txt"))) escreve();
            pendente = linha;
        } else if (linha.startsWith(QLatin1String("Hr"))) {
            if (pendente.startsWith(QLatin1String("Dt"))) {
                const QString t = pendente.mid(pendente.indexOf(QLatin1Char('=')) + 1).trimmed();
                data = DataCampoArquivo(t);
                if (!data.isValid()) throw std::runtime_error(QStringLiteral("'%1' não é uma data válida").arg(t).toStdString());
            }
            pendente.clear();
        } else if (linha.startsWith(QLatin1String("Txt"))) {
            pendente = linha;
        } else if (pendente.startsWith(QLatin1String("Dt")) || pendente.startsWith(QLatin1String("Txt"))) {
            pendente += linha;
        }
    }
    // The memo's last movement is not followed by another "Dt" line.
    if (pendente.startsWith(QLatin1String("Txt"))) escreve();
    return r;
}

namespace {

void importaRegistrosDataVenia(db::Database& db, LeitorDBase& tabela, int mostraCli, ResultadoImportacao& r)
{
    while (tabela.proximo()) {
        ++r.linhas;
        const QString chave = tabela.texto(s("CHAVEPROC")).trimmed();
        if (chave.isEmpty()) continue;
        db::Query pasta = db.select(s("SELECT Codigo_Comp, OutraParte FROM Rirod_Pastas WHERE (Dtv_Num_1 = :c AND Dtv_ChecaP_1 = 1) "
                                      "OR (Dtv_Num_2 = :c AND Dtv_ChecaP_2 = 1) OR (Dtv_Num_3 = :c AND Dtv_ChecaP_3 = 1) "
                                      "ORDER BY Codigo_Comp LIMIT 1"),
                                    {{"c", chave}});
        if (!pasta.next()) continue;
        const QString codigo = pasta.value(0).toString();
        const QString outraParte = pasta.value(1).toString().left(255);
        for (const MovimentoDataVenia& m : MovimentosTramita(tabela.texto(s("TRAMITA")))) {
            const QDateTime data(m.data, QTime(0, 0));
            const int existe =
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = :p AND %1 = %2 AND "
                                         "substr(Descricao, 1, :n) = :t")
                              .arg(db.dialect().dateOf(s("Data")), db.dialect().dateOf(s(":d"))),
                          {{"p", codigo}, {"d", m.data}, {"n", int(m.texto.size())}, {"t", m.texto}})
                    .toInt();
            if (existe > 0) continue;
            db.exec(s("INSERT INTO Datav_insert (Codigo_comp, ProcNum, DT_mov, teto_mov, Atualiza, outraparte) "
                      "VALUES (:p, :c, :d, :t, :a, :o)"),
                    {{"p", codigo}, {"c", chave}, {"d", data}, {"t", m.texto}, {"a", mostraCli}, {"o", outraParte}});
            ++r.inseridas;
        }
    }
}

} // namespace

ResultadoImportacao ImportaDataVenia(db::Database& db, const QString& caminho)
{
    ResultadoImportacao r;
    if (caminho.trimmed().isEmpty()) {
        r.aviso = {AvisoImportacao::Erro, s("O Path do arquivo para processo.dbf não foi preenchido")};
        return r;
    }
    std::unique_ptr<LeitorDBase> tabela;
    try {
        tabela = std::make_unique<LeitorDBase>(caminho);
    } catch (const DBaseDanificado& e) {
        r.aviso = {AvisoImportacao::Erro, e.texto()};
        return r;
    } catch (const ErroDBase&) {
        r.aviso = {AvisoImportacao::Erro, s("Houve um erro ao Abrir o arquivo, cheque se ele existe e se o Path esta correto ou "
                                            "se outro aplicativo não esta com ele aberto.")};
        return r;
    }
    CriarTabelaDataVenia(db);
    const int mostraCli = db.scalar(s("SELECT MostraCli FROM Rirod_CodMov WHERE Codigo = '999'")).toInt();
    try {
        importaRegistrosDataVenia(db, *tabela, mostraCli, r);
    } catch (const DBaseDanificado& e) {
        // A memo found damaged halfway: nothing of the file stays.
        db.exec(QStringLiteral("DELETE FROM ") + TabelaDataVenia);
        r.inseridas = 0;
        r.aviso = {AvisoImportacao::Erro, e.texto()};
    }
    return r;
}

} // namespace lavrix::publications
