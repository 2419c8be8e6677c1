#include "publications/rules/importacaopublicacoes.h"

#include "core/routines/texto.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "publications/data/buscatrabalho.h"
#include "publications/data/files/dbase/leitordbase.h"
#include "publications/data/files/u_publicador_arquivo.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/data/tratamentostore.h"
#include "publications/data/u_publicador.h"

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

void passo(const OpcoesImportacao& o)
{
    if (o.progresso) o.progresso();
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
    LimpaPastasSemNumero(db);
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
    InsereLinhaTrabalho(db, r, numeroTrabalho(r.numProcesso, retiraZeros),
                        MD5Texto(r.descricao + r.numProcesso + DataParaAAAAMMDD(r.data)));
    return true;
}

void CasaPastas(db::Database& db, const OpcoesImportacao& opcoes)
{
    IniciaPastasPorNumero(db);
    AcrescentaPastasPorNumero(db, NumeroDaPasta::Principal, opcoes.retiraZeros);
    passo(opcoes);
    AcrescentaPastasPorNumero(db, NumeroDaPasta::Instancia, opcoes.retiraZeros);
    passo(opcoes);
    AcrescentaPastasPorNumero(db, NumeroDaPasta::Protocolo, opcoes.retiraZeros);
    passo(opcoes);
    CasaLinhasComPastas(db);
    passo(opcoes);
    RegravaLinhasCasadas(db);
    passo(opcoes);
    EncerraCasamento(db);
    passo(opcoes);
}

void MarcaLinhas(db::Database& db, const OpcoesImportacao& opcoes)
{
    const bool disp = opcoes.usaDataDisponibilizacao;
    // 1. Pending RodOdu log entries already made movements.
    if (opcoes.layout == lpRodOdu) {
        MarcaLogRodOduMovimentado(db, disp);
        passo(opcoes);
    }
    // 2. Rows already made movements of their folder.
    MarcaLinhasImportadas(db, disp);
    passo(opcoes);
    // 3. Discard entries without a lawsuit (a list that cannot be cleaned stays).
    try {
        ApagaDesprezadasSemDescricao(db);
    } catch (const db::DbError&) {
    }
    passo(opcoes);
    MarcaIgnoradas(db, opcoes);
    MarcaDesprezadas(db, opcoes);
    // 4. Rows without a folder take the folder of the instance of their lawsuit.
    PastaPelaInstancia(db);
    passo(opcoes);
    MarcaDuplicadas(db);
    passo(opcoes);
}

void MarcaIgnoradas(db::Database& db, const OpcoesImportacao& opcoes)
{
    const bool disp = opcoes.usaDataDisponibilizacao;
    const QList<qint64> ignoradas = PublicacoesIgnoradas(db, disp);
    if (!ignoradas.isEmpty())
        AlteraTratamentoPublicacoes(db, ignoradas, {.status = 2, .acao = s("IGNORADO_AUT"), .usuario = opcoes.usuario, .data = {}});
    passo(opcoes);
    if (opcoes.layout == lpRodOdu) {
        TrataLogRodOduIgnorado(db, disp, opcoes.usuario);
        passo(opcoes);
    }
    MarcaLinhasIgnoradas(db, disp);
    passo(opcoes);
}

void MarcaDesprezadas(db::Database& db, const OpcoesImportacao& opcoes)
{
    const QList<qint64> desprezadas = PublicacoesDesprezadas(db);
    if (!desprezadas.isEmpty())
        AlteraTratamentoPublicacoes(db, desprezadas, {.status = 3, .acao = s("DESPREZADO_AUT"), .usuario = opcoes.usuario, .data = {}});
    passo(opcoes);
    if (opcoes.layout == lpRodOdu) {
        TrataLogRodOduDesprezado(db, opcoes.usuario);
        passo(opcoes);
    }
    try {
        MarcaLinhasDesprezadas(db);
    } catch (const db::DbError&) {
    }
    passo(opcoes);
}

void MarcaDuplicadas(db::Database& db) { MarcaLinhasDuplicadas(db); }

void CompletaTribunais(db::Database& db) { CompletaLinhasTrabalho(db); }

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
        const std::optional<PastaDataVenia> pasta = PastaDaChaveDataVenia(db, chave);
        if (!pasta) continue;
        for (const MovimentoDataVenia& m : MovimentosTramita(tabela.texto(s("TRAMITA")))) {
            if (MovimentoDataVeniaExiste(db, pasta->codigo, m.data, m.texto)) continue;
            InsereMovimentoDataVenia(db, *pasta, chave, m.data, m.texto, mostraCli);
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
    const int mostraCli = MostraCliDataVenia(db);
    try {
        importaRegistrosDataVenia(db, *tabela, mostraCli, r);
    } catch (const DBaseDanificado& e) {
        // A memo found damaged halfway: nothing of the file stays.
        EsvaziaDataVenia(db);
        r.inseridas = 0;
        r.aviso = {AvisoImportacao::Erro, e.texto()};
    }
    return r;
}

} // namespace lavrix::publications
