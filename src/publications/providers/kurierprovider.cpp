#include "publications/providers/kurierprovider.h"

#include "core/audit/audit.h"
#include "core/routines/datas.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "publications/providers/restproviders.h"
#include "publications/providers/tpublicador.h"
#include "publications/data/u_publicador.h"
#include "platform/text/texthelpers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace lavrix::publications {

using namespace provedor;

namespace {

using ::lavrix::text::s;

const QString kAsteriscos = QStringLiteral("**");

TransportePublicador transporte(const QString& url, const QString& usuario, const QString& senha)
{
    TransportePublicador t = enderecos::Transporte(s("Kurier"), url, true);
    t.usuario = usuario;
    t.senha = senha;
    return t;
}

// A GET with up to four attempts; the error text of the last one.
QString buscaPagina(const QString& url, const QString& usuario, const QString& senha, QString& resposta)
{
    QString erro;
    for (int tentativa = 0; tentativa < 4; ++tentativa) {
        TPublicador publicador;
        try {
            publicador.ExecutaGetReqResp(transporte(url, usuario, senha), resposta, erro);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
            if (erro.isEmpty()) erro = s("falha na comunicação");
        }
        if (erro.isEmpty()) return {};
    }
    return erro;
}

void falhaPagina(CaixaLog* log, const QString& erro)
{
    linha(log, s(" **ERRO AO RECEBER PUBLICAÇÕES ") + erro);
    core::GravaLog({}, {}, s("Erro ao receber publicações Kurier"));
    core::GravaLog({}, {}, s("Msg : ") + erro);
    ui::error(s("Erro ao receber publicações Kurier\rErro : ") + erro);
}

int inteiro(const QJsonObject& o, const QString& nome)
{
    bool ok = false;
    const int v = texto(membro(o, nome)).toInt(&ok);
    return ok ? v : 0;
}

// A date that does not convert is the day zero, as the store needs a date.
QDateTime dataLocal(const QString& t)
{
    const auto d = core::TextoParaDataHora(t.trimmed());
    return d ? *d : QDateTime(core::DiaZero(), QTime(0, 0));
}

void preencheRegistro(TListaPublicadorItems& i, const QJsonObject& e, bool personalizado, const QString& usuario,
                      const QString& data, bool jaImportadas)
{
    preencheComuns(i, s("Kurier"));
    i.UsuarioPublicador = usuario;
    i.ConfigParam2 = data;
    i.ConfigParam3 = jaImportadas ? s("-1") : s("0");
    if (personalizado) {
        i.NumProcesso = membroTexto(e, s("NUMERO_PROCESSO"));
        i.DataPublicacao = dataLocal(membroTexto(e, s("DATA_PUBLICACAO")));
        i.DataDisponibilizacao = dataLocal(membroTexto(e, s("DATA_DIVULGACAO")));
        i.DataCadastro = i.DataDisponibilizacao;
        i.Pagina = membroTexto(e, s("PAGINA"));
        i.Jornal = membroTexto(e, s("JORNAL"));
        i.Orgao = i.Tribunal = membroTexto(e, s("ORGAO_TRIBUNAL"));
        i.Vara = membroTexto(e, s("JUIZO_SECRETARIA"));
        i.Cidade = membroTexto(e, s("ESTADO"));
        i.Texto = membroTexto(e, s("PUBLICACAO"));
        i.CodPublicacao = membroTexto(e, s("N_RECORTE"));
        return;
    }
    i.NumProcesso = membroTexto(e, s("Processo"));
    i.DataPublicacao = dataLocal(membroTexto(e, s("DataPublicacao")));
    i.DataDisponibilizacao = dataLocal(membroTexto(e, s("DataDisponibilizacao")));
    i.DataCadastro = dataLocal(membroTexto(e, s("DataDiario")));
    i.Pagina = membroTexto(e, s("Pagina"));
    i.Jornal = membroTexto(e, s("Diario"));
    i.Orgao = membroTexto(e, s("Justica"));
    i.Vara = membroTexto(e, s("Vara"));
    i.Tribunal = membroTexto(e, s("Forum"));
    i.Cidade = membroTexto(e, s("Estado"));
    i.Texto = membroTexto(e, s("Texto"));
    i.CodPublicacao = membroTexto(e, s("IdProcesso"));
    i.CodigoTermoPesquisa = inteiro(e, s("CodigoTermoPesquisa"));
    i.CodigoDiario = inteiro(e, s("CodigoDiario"));
    i.CodigoDivisaoDiario = inteiro(e, s("CodigoDivisaoDiario"));
    i.CodArquivo = QStringLiteral("%1,%2,%3").arg(i.CodigoTermoPesquisa).arg(i.CodigoDiario).arg(i.CodigoDivisaoDiario);
}

bool confirmavel(const TListaPublicadorItems& i) { return i.Inserido && !i.Processado && i.CodigoTermoPesquisa > 0; }

bool numeroInteiro(const QString& t, qint64& valor)
{
    bool ok = false;
    valor = t.trimmed().toLongLong(&ok);
    return ok && !t.trimmed().isEmpty();
}

} // namespace

QString ArrayConfirmacaoKurier(const TListaPublicador& lista, int& quantidade)
{
    quantidade = 0;
    QStringList objetos;
    for (int k = 0; k < lista.Count(); ++k) {
        const TListaPublicadorItems& i = lista.Items(k);
        if (!confirmavel(i)) continue;
        qint64 id = 0;
        if (!numeroInteiro(i.CodPublicacao, id)) {
            core::GravaLog({}, {}, s("Confirmação Kurier: IdProcesso não numérico deixado de fora: ") + i.CodPublicacao);
            continue;
        }
        QByteArray data = QJsonDocument(QJsonArray{i.DataCadastro.date().toString(s("dd/MM/yyyy"))}).toJson(QJsonDocument::Compact);
        data = data.mid(1, data.size() - 2);
        objetos << QStringLiteral("{\"IdProcesso\":%1,\"CodigoTermoPesquisa\":%2,\"CodigoDiario\":%3,"
                                  "\"CodigoDivisaoDiario\":%4,\"DataDiario\":%5}")
                       .arg(id)
                       .arg(i.CodigoTermoPesquisa)
                       .arg(i.CodigoDiario)
                       .arg(i.CodigoDivisaoDiario)
                       .arg(QString::fromUtf8(data));
    }
    quantidade = objetos.size();
    return s("[") + objetos.join(QLatin1Char(',')) + s("]");
}

bool ConfirmaPublicacoesKurier(TListaPublicador& lista, const QString& usuario, const QString& senha, int& quantidade)
{
    const QString corpo = ArrayConfirmacaoKurier(lista, quantidade);
    if (quantidade == 0) return true;
    const QString url = enderecos::Endereco(s("Kurier")) + s("/wsservicos/api/KJuridico/ConfirmarPublicacoes");
    const TransportePublicador t = transporte(url, usuario, senha);
    TPublicador publicador;
    QString resposta, erro;
    for (int tentativa = 0; tentativa < 4; ++tentativa) {
        try {
            publicador.ExecutaPost(t, s("json"), corpo, resposta, erro);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        if (erro.isEmpty()) break;
    }
    if (!erro.isEmpty()) {
        core::GravaLog({}, {}, s("Erro ao confirmar Kurier ") + erro);
        quantidade = 0;
        return false;
    }
    for (int k = 0; k < lista.Count(); ++k) {
        TListaPublicadorItems& i = lista.Items(k);
        qint64 id = 0;
        if (confirmavel(i) && numeroInteiro(i.CodPublicacao, id)) i.Processado = true;
    }
    return true;
}

bool ImportaPublicacoesKurier(CaixaLog* log, const QString& usuario, const QString& senha, const QString& dataTexto,
                              int& quantidade, bool jaImportadas)
{
    quantidade = -1;
    AdicionaLinhaLog(log, {}, true);
    linha(log, s(" COMUNICANDO COM O SERVIDOR KURIER"));
    QString data = jaImportadas ? dataTexto : QString();
    if (!data.isEmpty() && !core::DataValida(data, false, true)) data.clear();
    const QString base = enderecos::Endereco(s("Kurier"));
    const QString padrao = base + s("/wsservicos/api/KJuridico/ConsultarPublicacoes");
    const bool personalizado = !data.isEmpty();
    QString url = padrao;
    if (personalizado) {
        url = base + s("/wsservicos/api/KJuridico/ConsultarPublicacoesPersonalizado?data=") + codificaConsulta(data);
        linha(log, s(" OPÇÃO \"JÁ IMPORTADAS\" COM A DATA ") + data + s(" SELECIONADA"));
    } else {
        linha(log, s(" OPÇÃO \"NÃO IMPORTADAS\" SELECIONADA"));
    }

    QString resposta;
    QString erro = buscaPagina(url, usuario, senha, resposta);
    if (!erro.isEmpty()) {
        falhaPagina(log, erro);
        return false;
    }
    QString caminho;
    if (!salvaResposta(log, resposta, s("json"), s("Kurier"), caminho, kAsteriscos)) return false;
    linha(log, s(" CARREGANDO O ARQUIVO ") + caminho);
    QString atual = LeArquivoTexto(caminho);
    core::GravaSeg(s("importPubKurier"), s("Kurier"), s("Usuário"), usuario, {});
    core::GravaSeg(s("importPubKurier"), s("Kurier"), s("JaRecebidas"), jaImportadas ? s("True") : s("False"), {});
    core::GravaSeg(s("importPubKurier"), s("Kurier"), s("Data"), data, {});

    TListaPublicador lista;
    while (true) {
        const QString aparado = atual.trimmed();
        if (aparado.isEmpty() || aparado == s("[]")) {
            quantidade = lista.Count();
            if (quantidade > 0) quantidade = GravaPublicacoes(log, lista, usuario, cpKurier, senha);
            return quantidade > 0;
        }
        QJsonParseError pe;
        const QJsonDocument d = QJsonDocument::fromJson(atual.toUtf8(), &pe);
        if (pe.error != QJsonParseError::NoError || !d.isArray()) {
            const QString m = pe.error != QJsonParseError::NoError ? pe.errorString() : s("O retorno não é uma lista de publicações");
            falhaArquivo(log, s("importPubKurier"), m, kAsteriscos);
            quantidade = -1;
            return false;
        }
        const QJsonArray pagina = d.array();
        linha(log, s(" PROCESSANDO O ARQUIVO ") + caminho);
        quantidade = pagina.size();
        core::GravaSeg(s("importPubKurier"), s("Kurier"), s("RetQtdPub"), QString::number(quantidade), {});
        core::GravaConfigLocal(s("KurierIntegracao"), s("Usuario"), usuario);
        linha(log, s(" PROCESSANDO  %1 PUBLICAÇÕES").arg(quantidade));
        for (int k = 0; k < pagina.size(); ++k) {
            const QJsonObject e = pagina.at(k).toObject();
            if (e.isEmpty()) break;
            try {
                TListaPublicadorItems registro;
                preencheRegistro(registro, e, personalizado, usuario, data, jaImportadas);
                lista.Add() = registro;
            } catch (const ErroLeitura&) {
                falhaPublicacao(log, k + 1, opcional(e, personalizado ? s("N_RECORTE") : s("IdProcesso")), kAsteriscos);
                quantidade = -1;
                return false;
            }
        }
        if (personalizado) {
            atual.clear();
            continue;
        }
        GravaPublicacoesKurier(log, lista, usuario, cpKurier, senha);
        erro = buscaPagina(padrao, usuario, senha, resposta);
        if (!erro.isEmpty()) {
            falhaPagina(log, erro);
            ui::error(s("Houve uma falha na comunicação com o Kurier. Favor executar novamente a importação de publicações."));
            quantidade = -1;
            return false;
        }
        const QString novo = resposta.trimmed();
        if (novo != s("[]") && novo.size() > 15) {
            caminho = SalvaArquivoPublicador(resposta, s("json"), s("Kurier"));
            UltimoArquivoPublicador() = caminho;
            linha(log, s(" ARQUIVO SALVO ") + caminho);
            if (!caminho.isEmpty() && QFile::exists(caminho)) {
                linha(log, s(" CARREGANDO O ARQUIVO ") + caminho);
                atual = LeArquivoTexto(caminho);
            } else {
                atual.clear();
            }
        } else {
            atual.clear();
        }
    }
}

void ImportaPublicacoesVigilo()
{
    db::Database& db = core::database();
    const QString consulta = QStringLiteral(
        "SELECT h.codigo AS codigo, h.chave AS chave, h.Texto AS texto, h.data AS data, h.id AS id, m.forum AS forum, "
        "m.vara AS vara, m.diario AS diario, m.pagina AS pagina, m.estado AS estado "
        "FROM Rirod_PluvoHistorico h JOIN Rirod_PluvoMovimento m ON m.chave = h.chave "
        "WHERE m.publicacao = 1 AND COALESCE(h.importado, 0) = 0 ORDER BY h.id LIMIT 200");
    bool mostrou = false;
    while (true) {
        TListaPublicador lista;
        for (db::Query q = db.select(consulta); q.next();) {
            if (!mostrou) {
                ui::MostraMensagem(s("IMPORTANDO PUBLICAÇÕES DO Vigilo...."), 99);
                mostrou = true;
            }
            TListaPublicadorItems& i = lista.Add();
            preencheComuns(i, s("Kurier"));
            i.UsuarioPublicador = s("Vigilo");
            i.ConfigParam1 = s("MigradoVigilo");
            i.ConfigParam2 = q.text(QStringLiteral("codigo"));
            i.ConfigParam3 = s("0");
            i.NumProcesso = core::ApenasNumeros(q.text(QStringLiteral("chave")));
            i.DataPublicacao = i.DataDisponibilizacao = i.DataCadastro = q.dateTime(QStringLiteral("data"));
            i.Pagina = q.text(QStringLiteral("pagina"));
            i.Vara = q.text(QStringLiteral("vara"));
            i.Tribunal = q.text(QStringLiteral("forum"));
            i.Cidade = q.text(QStringLiteral("estado"));
            i.Texto = q.text(QStringLiteral("texto"));
            i.CodPublicacao = q.text(QStringLiteral("id"));
        }
        if (lista.isEmpty()) break;
        QString erro;
        InserePublicacoes(lista, cpKurier, nullptr, erro);
        // Every row whose publication the store now holds (new or found) is
        // marked, so a batch of rows already stored does not come back.
        int marcadas = 0;
        for (int k = 0; k < lista.Count(); ++k) {
            const TListaPublicadorItems& i = lista.Items(k);
            if (!i.Inserido) continue;
            bool ok = false;
            const int codigo = i.ConfigParam2.toInt(&ok);
            marcadas += db.exec(QStringLiteral("UPDATE Rirod_PluvoHistorico SET importado = 1, dt_importado = %1, obs = :obs "
                                               "WHERE codigo = :codigo AND COALESCE(importado, 0) = 0")
                                    .arg(db.dialect().now()),
                                {{QStringLiteral("obs"), s("Exportado para publicações Kurier Lavrix")},
                                 {QStringLiteral("codigo"), ok ? codigo : 0}});
        }
        if (marcadas == 0) break; // nothing the store took: the same rows would come again
    }
    ui::FechaMensagem(s("Fechando."));
}

} // namespace lavrix::publications
