/*
 * Fetches court publications from three web services and turns their JSON answers into
 * TListaPublicador records. Each import function sets up its request, sends it, saves the raw
 * answer with salvaResposta, reads it back from disk, parses it and builds one record per element,
 * then hands the whole list to GravaPublicacoes. The provedor helpers read members strictly,
 * throwing ErroLeitura when one is absent, and the imports catch this to report and stop.
 * Quantities travel through an int reference, where -1 stands for a failure. For PubOnline a
 * separate function confirms the stored records afterwards, in batches. The last saved path and
 * the current hash are kept in function-level statics that outlive each call.
 */
#include "publications/providers/restproviders.h"

#include "core/audit/audit.h"
#include "core/routines/datas.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/ui/prompt.h"
#include "publications/data/configuracaopublicacoes.h"
#include "publications/rules/numeroprocessocnj.h"
#include "publications/data/u_publicador.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

// Parses a JSON text; ErroLeitura with the parser's message when it is not JSON.
QJsonDocument leJson(const QString& texto)
{
    // The offset in the message counts UTF-8 bytes, not characters, because the parser works on
    // the converted text; each accented letter before the error adds one to it.
    QJsonParseError erro;
    const QJsonDocument d = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError)
        throw provedor::ErroLeitura(erro.errorString() + s(" (posição %1)").arg(erro.offset));
    return d;
}

// The elements of a list answer, or of an object's members in order.
QJsonArray elementos(const QJsonDocument& d)
{
    // QJsonObject iterates sorted by key as text, not in the order of the answer, so a member "10"
    // comes before "2".
    if (d.isArray()) return d.array();
    QJsonArray a;
    const QJsonObject o = d.object();
    for (auto it = o.begin(); it != o.end(); ++it) a.append(it.value());
    return a;
}

void auditoria(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2)
{
    core::GravaSeg(arquivo, operacao, par1, par2, {});
}

// Line feeds of a text the Snap import keeps as carriage returns.
QString comRetornos(QString t)
{
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return t;
}

// Turns a date typed by the user into yyyy-MM-dd. Text that cannot be read as a date gives an
// empty string, which the Snap query treats like a date that was not given.
QString dataISO(const QString& dataBr)
{
    const auto d = core::TextoParaDataHora(dataBr);
    return d ? d->date().toString(s("yyyy-MM-dd")) : QString();
}

} // namespace

// Returns a reference to one value shared by the whole program, so callers both read and assign
// through it. salvaResposta sets it on each save, even when the file then turns out not to exist.
QString& UltimoArquivoPublicador()
{
    static QString caminho;
    return caminho;
}

// Shared in the same way; ImportaPublicacoesPubOnline sets it before its request goes out, so it
// holds the hash of the last import tried, not of the last one that worked.
QString& HashPubOnlineAtual()
{
    static QString hash;
    return hash;
}

// --- shared helpers -------------------------------------------------------------------------

namespace provedor {

void linha(CaixaLog* log, const QString& texto) { AdicionaLinhaLogHora(log, texto); }

// Gives any JSON value as text, so a service may send an identifier as a number or as a string
// without the callers noticing. Null and absent values become empty text, and arrays and objects
// become compact JSON.
QString texto(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Double: {
        // A whole number is written through qint64 so that it gets no exponent: 123456789 gives
        // "123456789", where the 'g' format with a low precision could give 1.23457e+08. A
        // fraction such as 1.5 takes the line below.
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<qint64>(d))) return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 15);
    }
    case QJsonValue::Bool: return v.toBool() ? s("True") : s("False");
    case QJsonValue::Null:
    case QJsonValue::Undefined: return {};
    default: return QString::fromUtf8(v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                                                  : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
}

// Only the presence of the key is checked. A member that is there with the value null passes, and
// membroTexto then gives an empty string for it.
QJsonValue membro(const QJsonObject& o, const QString& nome)
{
    if (!o.contains(nome)) throw ErroLeitura(s("O campo \"") + nome + s("\" não foi encontrado"));
    return o.value(nome);
}

QString membroTexto(const QJsonObject& o, const QString& nome) { return texto(membro(o, nome)); }

// Does not throw for an absent member, which is why the catch blocks use it to name a publication
// whose own fields may be what failed.
QString opcional(const QJsonObject& o, const QString& nome) { return o.contains(nome) ? texto(o.value(nome)) : QString(); }

// Throws instead of returning an invalid date, so a record with an unreadable date ends the import
// rather than reaching the store without one.
QDateTime dataHora(const QString& t)
{
    const auto d = core::TextoParaDataHora(t.trimmed());
    if (!d) throw ErroLeitura(s("'") + t + s("' não é uma data válida"));
    return *d;
}

// Writes a JSON object by hand so that the members keep the order of the list, where QJsonObject
// would sort them by key. The pairs (senha, x) and (usuario, y) give {"senha": "x", "usuario":
// "y"}.
QString objetoTexto(const QList<QPair<QString, QString>>& membros)
{
    QStringList partes;
    for (const auto& [nome, valor] : membros) {
        // QJsonDocument holds only an array or an object at the top, so the string is wrapped in a
        // one-element array to get its escaping done: ["x"] has five bytes, and the middle three
        // are the quoted string.
        QByteArray v = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact);
        v = v.mid(1, v.size() - 2); // the string without the array's brackets
        QByteArray n = QJsonDocument(QJsonArray{nome}).toJson(QJsonDocument::Compact);
        n = n.mid(1, n.size() - 2);
        partes << QString::fromUtf8(n + ": " + v);
    }
    return s("{") + partes.join(s(", ")) + s("}");
}

// Needed for every free value placed in a query: a date 01/02/2024 becomes 01%2F02%2F2024, and an
// & inside a value cannot start a new parameter. The encoded result is plain ASCII, so reading it
// as Latin-1 loses nothing.
QString codificaConsulta(const QString& valor) { return QString::fromLatin1(QUrl::toPercentEncoding(valor)); }

// Fills what does not come from the service: who received the record, when, through which
// provider, and the starting status 0. The callers set the remaining fields afterwards.
void preencheComuns(TListaPublicadorItems& i, const QString& publicador)
{
    i.Publicador = publicador;
    i.DataRecebimento = QDateTime::currentDateTime();
    i.Usuario = core::session().userCode;
    i.Status = 0;
}

void falhaRecebimento(CaixaLog* log, const QString& prov, const QString& erro, const QString& asteriscos)
{
    linha(log, s(" ") + asteriscos + s("ERRO AO RECEBER PUBLICAÇÕES ") + erro);
    core::GravaLog({}, {}, s("Erro ao receber publicações ") + prov);
    core::GravaLog({}, {}, s("Msg : ") + erro);
    ui::error(s("Erro ao receber publicações ") + prov + s("\rErro : ") + erro);
}

// The caller gets the path through caminho and must go on only when the result is true. The
// existence check comes after the save because SalvaArquivoPublicador reports a path, not success;
// an empty path counts as a failure too.
bool salvaResposta(CaixaLog* log, const QString& resposta, const QString& extensao, const QString& prov, QString& caminho,
                   const QString& asteriscos)
{
    caminho = SalvaArquivoPublicador(resposta, extensao, prov);
    UltimoArquivoPublicador() = caminho;
    linha(log, s(" ARQUIVO SALVO ") + caminho);
    if (!caminho.isEmpty() && QFile::exists(caminho)) return true;
    linha(log, s(" ") + asteriscos + s("ERRO : ARQUIVO NÃO ENCONTRADO ") + caminho);
    const QString m = s("O arquivo recebido não foi encontrado no diretório ") + caminho;
    ui::error(m);
    core::GravaLog({}, {}, m);
    return false;
}

void falhaArquivo(CaixaLog* log, const QString& arquivoAuditoria, const QString& mensagem, const QString& asteriscos)
{
    linha(log, s(" ") + asteriscos + s("ERRO AO CARREGAR O ARQUIVO ") + mensagem);
    ui::error(s("Erro ao tratar arquivo ") + mensagem);
    core::GravaLog({}, {}, s("Erro ao tratar arquivo ") + mensagem);
    auditoria(arquivoAuditoria, s("Erro"), s("Tratar arquivo"), mensagem);
}

// posicao counts from 1, so callers pass their loop index plus one. It only reports; ending the
// import is left to the caller.
void falhaPublicacao(CaixaLog* log, int posicao, const QString& identificador, const QString& asteriscos)
{
    linha(log, s(" ") + asteriscos + s("ERRO AO PROCESSAR LINHA  ") + QString::number(posicao) + s(" PUBLICAÇÃO ")
                   + identificador);
    ui::error(s("Erro ao processar a publicação ") + identificador);
}

} // namespace provedor

using namespace provedor;

// --- Snap --------------------------------------------------------------------------------------

QString getPubSnap(const QString& endereco, const QString& linhaCabecalho)
{
    // The return value is either the path of a temporary file with the answer or an error text,
    // and the caller tells them apart by testing whether such a file exists. The header line is
    // cut at its first colon: "Authorization:Bearer abc" gives the name "Authorization" and the
    // value "Bearer abc", and any later colon stays in the value.
    const qsizetype dois = linhaCabecalho.indexOf(QLatin1Char(':'));
    TransportePublicador t = enderecos::Transporte(s("Snap"), endereco, true);
    net::HttpRequest r;
    r.url = endereco;
    r.caFile = t.caFile;
    r.headers = {{linhaCabecalho.left(dois).toUtf8(), linhaCabecalho.mid(dois + 1).toUtf8()},
                 {"Accept", "application/json"}};
    // A refusal is returned as the error text before anything is sent, so the token in the header
    // does not leave the machine.
    const QString recusa = TPublicador::RecusaHttp(t);
    if (!recusa.isEmpty()) return recusa;
    const net::HttpResponse h = net::httpExchange(r);
    // A request that did not complete has no usable status, so its own error is returned first; a
    // completed one counts as good only with a status from 200 to 299.
    if (!h.completed) return h.error;
    if (h.status < 200 || h.status > 299) return TPublicador::MensagemStatus(h.status, h.body);
    const QString caminho = core::PastaTemp() + s("getPubSnap_")
                            + QDateTime::currentDateTime().toString(s("yyyyMMdd_HHmmsszzz")) + s(".json");
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return f.errorString();
    f.write(h.body);
    f.close();
    return caminho;
}

bool ImportaPublicacoesSnap(CaixaLog* log, const QString& usuario, const QString& senha, const QString& dataInicio,
                            const QString& dataFim, int& quantidade)
{
    // Stays -1 until the answer has been parsed as a list, so the caller can tell a failure from
    // an answer with no publications, which gives 0.
    quantidade = -1;
    AdicionaLinhaLog(log, {}, true);
    linha(log, s(" COMUNICANDO COM O SERVIDOR SNAP"));
    const QString inicio = dataInicio.isEmpty() ? QString() : dataISO(dataInicio);
    const QString fim = dataFim.isEmpty() ? QString() : dataISO(dataFim);
    const QString base = enderecos::Endereco(s("Snap"));

    linha(log, s(" CONSULTA PARA RETORNAR O LOGIN"));
    TPublicador publicador;
    QString resposta, erro;
    // The login comes first because its accessToken and tokenType form the Authorization header of
    // the query for the publications.
    publicador.ExecutaPost(enderecos::Transporte(s("Snap"), base + s("/recorte/v1/usuarios/login"), true), s("json"),
                           objetoTexto({{s("senha"), senha}, {s("usuario"), usuario}}), resposta, erro);
    if (!erro.isEmpty()) {
        linha(log, s(" ERRO AO RECEBER LOGIN ") + erro);
        core::GravaLog({}, {}, s("Erro ao receber login da consulta Snap"));
        core::GravaLog({}, {}, s("Msg : ") + erro);
        ui::error(s("Erro ao receber login da consulta Snap\rErro : ") + erro);
        return false;
    }
    if (resposta.isEmpty()) return false;
    QString token, tipoToken;
    try {
        const QJsonDocument d = leJson(resposta);
        if (!d.isObject()) throw ErroLeitura(s("O retorno do login não é um objeto"));
        token = membroTexto(d.object(), s("accessToken"));
        tipoToken = membroTexto(d.object(), s("tokenType"));
    } catch (const ErroLeitura& e) {
        const QString m = QString::fromUtf8(e.what());
        linha(log, s(" ERRO AO RETORNAR LOGIN ") + m);
        ui::error(s("Erro ao tratar retorno de login ") + m);
        core::GravaLog({}, {}, s("Erro ao tratar retorno de login ") + m);
        auditoria(s("importPubSnap"), s("Erro"), s("Tratar retorno de login"), m);
        return false;
    }

    QString endereco = base + s("/recorte/v1/publicacoes?comCabecalho=true&comEdicao=true&comNumero=true&comTexto=true&comTitulo=true");
    // The end date is sent only together with a start date; an end date alone leaves the query
    // without a period.
    if (!inicio.isEmpty()) {
        endereco += s("&desde=") + codificaConsulta(inicio);
        if (!fim.isEmpty()) endereco += s("&ate=") + codificaConsulta(fim);
    }
    // The answer is read in a single request with no paging loop after it, so the limit has to
    // stay above the largest number of publications expected.
    endereco += s("&limit=1000000");
    linha(log, s(" CONSULTA PARA RETORNAR AS PUBLICAÇÕES"));
    const QString retorno = getPubSnap(endereco, s("Authorization:") + tipoToken + s(" ") + token);
    // Anything that is not an existing file is the error text from getPubSnap, which is why
    // retorno itself is shown as the message.
    if (retorno.isEmpty() || !QFile::exists(retorno)) {
        linha(log, s(" ERRO AO RECEBER MENSAGENS DAS PUBLICAÇÕES ") + retorno);
        core::GravaLog({}, {}, s("Erro ao receber mensagens das publicações Snap"));
        core::GravaLog({}, {}, s("Msg : ") + retorno);
        ui::error(s("Erro ao receber mensagens das publicações Snap\rErro : ") + retorno);
        return false;
    }
    const QString bruto = LeArquivoTexto(retorno);
    // The temporary file belongs to this function once getPubSnap returns. Its content is already
    // in memory and is saved again under the provider's own name below.
    QFile::remove(retorno);

    QString caminho;
    if (!salvaResposta(log, bruto, s("json"), s("Snap"), caminho)) return false;
    const QString conteudo = LeArquivoTexto(caminho);
    auditoria(s("importPubSnap"), s("Snap"), s("Usuário"), usuario);
    auditoria(s("importPubSnap"), s("Snap"), s("Data"), dataInicio);
    // A blank answer ends here with quantidade still at -1 and no message to the user.
    if (conteudo.trimmed().isEmpty()) return false;

    QJsonArray lista;
    try {
        const QJsonDocument d = leJson(conteudo);
        if (!d.isArray()) throw ErroLeitura(s("O retorno não é uma lista de publicações"));
        lista = d.array();
    } catch (const ErroLeitura& e) {
        falhaArquivo(log, s("importPubSnap"), QString::fromUtf8(e.what()));
        return false;
    }
    quantidade = 0;
    if (!lista.isEmpty()) {
        quantidade = lista.size();
        linha(log, s(" PROCESSANDO  %1 PUBLICAÇÕES").arg(quantidade));
        auditoria(s("importPubSnap"), s("Snap"), s("RetQtdPub"), QString::number(quantidade));
        // The user name is remembered only after an answer that brought publications, so a
        // fruitless attempt does not replace the saved one.
        core::GravaConfigLocal(s("SnapIntegracao"), s("Usuario"), usuario);
    }

    TListaPublicador publicacoes;
    for (int k = 0; k < lista.size(); ++k) {
        const QJsonObject e = lista.at(k).toObject();
        try {
            // The record is filled in place inside the list. If a field throws, a half-filled
            // record remains there, which is harmless only because the catch block leaves without
            // using the list.
            TListaPublicadorItems& i = publicacoes.Add();
            preencheComuns(i, s("Snap"));
            i.CodPublicacao = membroTexto(e, s("idPublicacao"));
            // A member that is not an object turns into an empty one here, so the first field read
            // from it throws and the record is reported as unreadable.
            const QJsonObject edicao = membro(e, s("edicao")).toObject();
            i.Orgao = membroTexto(edicao, s("idJornal"));
            i.DataPublicacao = dataHora(ConverteDataISO(membroTexto(edicao, s("dataPublicacao"))));
            i.DataDisponibilizacao = dataHora(ConverteDataISO(membroTexto(edicao, s("dataDivulgacao"))));
            i.DataCadastro = i.DataDisponibilizacao;
            QString t;
            if (e.contains(s("titulos"))) {
                const QJsonArray titulos = e.value(s("titulos")).toArray();
                // The first title alone becomes Vara, while the loop below puts all the titles at
                // the start of the text.
                if (!titulos.isEmpty()) i.Vara = comRetornos(membroTexto(titulos.at(0).toObject(), s("nome")));
                for (const QJsonValue& v : titulos) t += comRetornos(membroTexto(v.toObject(), s("nome"))) + s(" ");
            }
            for (const QJsonValue& v : membro(e, s("textos")).toArray()) {
                const QJsonObject o = v.toObject();
                const QString tipo = membroTexto(o, s("tipo"));
                // Only these three kinds of text are kept, in the order the service sends them;
                // other kinds are dropped without a message.
                if (tipo == s("CABECALHO") || tipo == s("CORPO") || tipo == s("RODAPE"))
                    t += comRetornos(membroTexto(o, s("texto"))) + s(" ");
            }
            i.Texto = t;
            // The first number sent by the service wins. When the member is absent or its list is
            // empty, the number is looked for in the text just assembled, so this step has to
            // follow the loops above.
            const QJsonArray numeros = e.value(s("numerosProcesso")).toArray();
            if (e.contains(s("numerosProcesso")) && !numeros.isEmpty())
                i.NumProcesso = texto(numeros.at(0));
            else
                i.NumProcesso = ExtraiNumeroProcesso(t);
            i.UsuarioPublicador = usuario;
            i.ConfigParam2 = dataInicio;
        } catch (const ErroLeitura&) {
            // One unreadable publication gives up the whole import: GravaPublicacoes runs only
            // after the loop, so none of the records read before it are stored either.
            falhaPublicacao(log, k + 1, opcional(e, s("idPublicacao")));
            quantidade = -1;
            return false;
        }
    }
    quantidade = publicacoes.Count();
    if (quantidade == 0) return false;
    // From here quantidade is the result of GravaPublicacoes, not the number received, and the
    // function returns true only when that is above zero.
    quantidade = GravaPublicacoes(log, publicacoes, {}, cpSnap, {});
    return quantidade > 0;
}

// --- AASP ---------------------------------------------------------------------------------------

bool ImportaPublicacoesAASP(CaixaLog* log, const QString& chave, const QString& associado, const QString& data,
                            int& quantidade, bool somenteNaoConsultadas, bool homologacao)
{
    quantidade = -1;
    AdicionaLinhaLog(log, {}, true);
    linha(log, s(" COMUNICANDO COM O SERVIDOR AASP"));
    if (homologacao) linha(log, s(" OPÇÃO \"MODO HOMOLOGAÇÃO\" SELECIONADA"));
    // The same service name picks both the address and the transport, so the two cannot point to
    // different environments.
    const QString servico = homologacao ? s("AASPHomologacao") : s("AASP");
    const QString endereco = enderecos::Endereco(servico) + s("/api/Empresa/intimacao?chave=") + codificaConsulta(chave)
                             + s("&codigoPessoaAssociado=") + codificaConsulta(associado) + s("&data=")
                             + codificaConsulta(data) + s("&diferencial=")
                             + (somenteNaoConsultadas ? s("true") : s("false"));
    TPublicador publicador;
    QString resposta, erro;
    publicador.ExecutaGet(enderecos::Transporte(servico, endereco, true), endereco, resposta, erro);
    if (!erro.isEmpty()) {
        falhaRecebimento(log, s("AASP"), erro);
        return false;
    }
    QString caminho;
    if (!salvaResposta(log, resposta, s("json"), s("AASP"), caminho)) return false;
    const QString conteudo = LeArquivoTexto(caminho);
    auditoria(s("importPubAASP"), s("AASP"), s("Associado"), associado);
    auditoria(s("importPubAASP"), s("AASP"), s("JaRecebidas"), somenteNaoConsultadas ? s("True") : s("False"));
    auditoria(s("importPubAASP"), s("AASP"), s("Data"), data);
    if (conteudo.trimmed().isEmpty()) return false;

    QJsonArray intimacoes;
    try {
        const QJsonDocument d = leJson(conteudo);
        if (!d.isObject()) throw ErroLeitura(s("O retorno não é um objeto"));
        // The list must be present and be an array; an empty array is a valid answer and ends
        // below with quantidade at 0.
        const QJsonValue v = membro(d.object(), s("intimacoes"));
        if (!v.isArray()) throw ErroLeitura(s("O campo \"intimacoes\" não é uma lista"));
        intimacoes = v.toArray();
    } catch (const ErroLeitura& e) {
        falhaArquivo(log, s("importPubAASP"), QString::fromUtf8(e.what()));
        return false;
    }
    quantidade = 0;
    if (intimacoes.isEmpty()) return false;
    quantidade = intimacoes.size();
    linha(log, s(" PROCESSANDO  %1 PUBLICAÇÕES").arg(quantidade));
    auditoria(s("importPubAASP"), s("AASP"), s("RetQtdPub"), QString::number(quantidade));
    // Reached only when the answer held at least one item, so a key that brought nothing does not
    // replace the stored one. The key goes through GravaSegredoLocal, unlike the associate code,
    // which is an ordinary setting.
    GravaSegredoLocal(s("AASPIntegracao"), s("Chave"), chave);
    core::GravaConfigLocal(s("AASPIntegracao"), s("Associado"), associado);

    TListaPublicador publicacoes;
    for (int k = 0; k < intimacoes.size(); ++k) {
        const QJsonObject e = intimacoes.at(k).toObject();
        try {
            QString t;
            if (e.contains(s("titulo"))) t += opcional(e, s("titulo")) + s(" ");
            // The parts are joined in reading order with a space after each, so that the last word
            // of one does not run into the first of the next and spoil the search for a process
            // number.
            for (const char* nome : {"cabecalho", "cabecalho2", "textoPublicacao"})
                if (e.contains(s(nome))) t += opcional(e, s(nome)) + s(" ");
            if (e.contains(s("rodape"))) t += opcional(e, s("rodape"));
            QString numero = opcional(e, s("numeroUnicoProcesso"));
            if (numero.isEmpty()) {
                numero = ExtraiNumeroProcesso(t);
                // A CNJ number has 20 digits, but the search may bring back more, such as a
                // trailing suffix: 0001234-56.2023.8.26.0100/01 has 22. The first 20 are kept, as
                // bare digits, only if their check digits agree; otherwise the number stays as
                // found.
                const QString digitos = core::ApenasNumeros(numero);
                if (digitos.size() > 20 && cnj::ConfereDigitoCNJ(digitos.left(20))) numero = digitos.left(20);
            }
            const QJsonObject jornal = membro(e, s("jornal")).toObject();
            const QString referencia = membroTexto(jornal, s("termoReferenciaData"));
            const QDate dia = dataHora(ConverteDataISO(membroTexto(jornal, s("dataDisponibilizacao_Publicacao")))).date();
            QDate publicacao, disponibilizacao;
            // The service sends one date and a term saying which one it is. If the term contains
            // "Disponi", it is the availability date and the publication date is derived forward
            // from it; otherwise it is the publication date and the availability date is derived
            // backward. The partial word matches both "Disponibilização" and "Disponibilizado".
            if (referencia.contains(s("Disponi"))) {
                disponibilizacao = dia;
                publicacao = core::AvancaDiasUteis(1, dia);
            } else {
                publicacao = dia;
                disponibilizacao = core::SubtraiDias(1, true, dia);
            }
            // Built apart and added only when complete, so a record that throws midway does not
            // enter the list.
            TListaPublicadorItems registro;
            preencheComuns(registro, s("AASP"));
            registro.ConfigParam1 = associado;
            registro.ConfigParam2 = data;
            registro.ConfigParam3 = somenteNaoConsultadas ? s("-1") : s("0");
            registro.NumProcesso = numero;
            registro.DataPublicacao = QDateTime(publicacao, QTime(0, 0));
            registro.DataDisponibilizacao = QDateTime(disponibilizacao, QTime(0, 0));
            registro.DataCadastro = dataHora(ConverteDataISO(membroTexto(jornal, s("dataTratamento"))));
            registro.Jornal = registro.Tribunal = membroTexto(jornal, s("nomeJornal"));
            registro.Vara = membroTexto(e, s("titulo"));
            registro.Texto = t;
            registro.CodPublicacao = membroTexto(e, s("codigoRelacionamento"));
            registro.CodArquivo = membroTexto(e, s("numeroArquivo"));
            registro.NumPublicacaoAasp = membroTexto(e, s("numeroPublicacao"));
            publicacoes.Add() = registro;
            // A missing process number is not an error: the record has already been added and will
            // be stored, and the log line lets the user find it.
            if (numero.isEmpty())
                linha(log, s(" ** Nº PROCESSO NÃO ENCONTRADO - LINHA  ") + QString::number(k + 1) + s(" PUBLICAÇÃO ")
                               + registro.NumPublicacaoAasp);
        } catch (const ErroLeitura&) {
            falhaPublicacao(log, k + 1, opcional(e, s("numeroPublicacao")));
            quantidade = -1;
            return false;
        }
    }
    quantidade = GravaPublicacoes(log, publicacoes, {}, cpAASP, {});
    return quantidade > 0;
}

// --- Publicações Online ------------------------------------------------------------------------

bool ImportaPublicacoesPubOnline(CaixaLog* log, const QString& hash, const QString& data, int& quantidade, bool jaRecebidas)
{
    quantidade = -1;
    HashPubOnlineAtual() = hash;
    AdicionaLinhaLog(log, {}, true);
    linha(log, s(" COMUNICANDO COM O SERVIDOR PUBONLINE"));
    const QString endereco = enderecos::Endereco(s("PubOnline")) + s("/index_pe.php?hashCliente=") + codificaConsulta(hash)
                             + s("&processadas=N&data=") + codificaConsulta(data)
                             + s("&processoEletronico=N&retorno=JSON");
    TPublicador publicador;
    QString resposta, erro;
    publicador.ExecutaGetReqResp(enderecos::Transporte(s("PubOnline"), endereco, true), resposta, erro);
    if (!erro.isEmpty()) {
        falhaRecebimento(log, s("PubOnline"), erro);
        return false;
    }
    QString caminho;
    if (!salvaResposta(log, resposta, s("json"), s("PubOnline"), caminho)) return false;
    linha(log, s(" CARREGANDO O ARQUIVO ") + caminho);
    const QString conteudo = LeArquivoTexto(caminho);
    auditoria(s("importPubPubOnline"), s("PubOnline"), s("Data"), data);
    // Set before the blank test, so a blank answer counts here as no publications, not as a
    // failure.
    quantidade = 0;
    if (conteudo.trimmed().isEmpty()) return false;
    GravaSegredoLocal(s("PubOnlineIntegracaoPub"), s("Chave"), hash);

    QJsonDocument d;
    try {
        d = leJson(conteudo);
        if (!d.isArray() && !d.isObject()) throw ErroLeitura(s("O retorno não é uma lista de publicações"));
    } catch (const ErroLeitura& e) {
        // During an outage the service may answer with an HTML page instead of JSON. Such a page
        // is recognised by its markup or wording and gives a warning to try later; other
        // unreadable text is reported as a file error.
        if (conteudo.contains(s("body"))
            && (conteudo.contains(s("mod/site/sc/template/imagens")) || conteudo.contains(s("temporariamente")))) {
            linha(log, s(" O SERVIDOR ESTÁ TEMPORARIAMENTE INDISPONÍVEL"));
            quantidade = -1;
            ui::warning(s("O servidor do publicador PubOnline está temporariamente indisponível"));
            return false;
        }
        falhaArquivo(log, s("importPubPubOnline"), QString::fromUtf8(e.what()));
        quantidade = -1;
        return false;
    }
    // The search includes the quotation marks so that the word in a publication's text does not
    // match; inside a JSON string those marks would be escaped. A match empties the list, and the
    // import ends with quantidade at 0.
    const bool erros = conteudo.contains(s("\"erros\""));
    const QJsonArray lista = erros ? QJsonArray() : elementos(d);
    quantidade = lista.size();
    auditoria(s("importPubPubOnline"), s("PubOnline"), s("RetQtdPub"), QString::number(quantidade));
    if (quantidade > 0) linha(log, s(" PROCESSANDO  %1 PUBLICAÇÕES").arg(quantidade));

    TListaPublicador publicacoes;
    for (int k = 0; k < lista.size(); ++k) {
        const QJsonObject e = lista.at(k).toObject();
        // An empty element ends the list rather than being an error, and an element that is not an
        // object reads as empty too. With two publications followed by a plain number, the two are
        // kept and whatever comes after is ignored.
        if (e.isEmpty()) break;
        try {
            TListaPublicadorItems registro;
            preencheComuns(registro, s("PubOnline"));
            registro.NumProcesso = membroTexto(e, s("numeroProcessoCNJ"));
            // The CNJ field must be present even if empty; the other number is read, and required,
            // only when the first has no value.
            if (registro.NumProcesso.isEmpty()) registro.NumProcesso = membroTexto(e, s("numeroProcesso"));
            // These dates go to dataHora as received, without ConverteDataISO as in the other two
            // imports, so they must already be in a form TextoParaDataHora reads.
            registro.DataPublicacao = dataHora(membroTexto(e, s("dataPublicacao")));
            registro.DataDisponibilizacao = dataHora(membroTexto(e, s("dataDisponibilizacao")));
            registro.DataCadastro = dataHora(membroTexto(e, s("data")));
            registro.Pagina = membroTexto(e, s("pagina"));
            registro.Jornal = membroTexto(e, s("nomeJornal"));
            registro.Orgao = membroTexto(e, s("orgao"));
            registro.Vara = membroTexto(e, s("vara"));
            registro.Cidade = membroTexto(e, s("cidade"));
            registro.Texto = membroTexto(e, s("conteudo"));
            registro.CodPublicacao = membroTexto(e, s("idWs"));
            registro.CodArquivo = membroTexto(e, s("idPublicacao"));
            registro.ConfigParam1 = data;
            registro.ConfigParam3 = jaRecebidas ? s("-1") : s("0");
            publicacoes.Add() = registro;
        } catch (const ErroLeitura&) {
            falhaPublicacao(log, k + 1, opcional(e, s("idWs")));
            quantidade = -1;
            return false;
        }
    }
    // Counted again because the loop may have stopped early at an empty element.
    quantidade = publicacoes.Count();
    if (quantidade == 0) return false;
    quantidade = GravaPublicacoes(log, publicacoes, {}, cpPubOnline, {});
    return quantidade > 0;
}

bool ConfirmaPublicacoesPubOnline(TListaPublicador& lista, const QString& hash, int& confirmadas)
{
    confirmadas = 0;
    bool falhou = false;
    // Batches of 100 keep the list of ids in the address short: 250 records go as 0 to 99, 100 to
    // 199 and 200 to 249. The limits count positions in the list, so a batch may carry fewer ids.
    for (int inicio = 0; inicio < lista.Count(); inicio += 100) {
        const int fim = std::min(inicio + 100, lista.Count());
        QStringList ids;
        // Only records that were stored and not yet confirmed are sent. Confirming one that was
        // not stored would tell the service it had been received.
        for (int k = inicio; k < fim; ++k)
            if (lista.Items(k).Inserido && !lista.Items(k).Processado) ids << lista.Items(k).CodPublicacao;
        if (ids.isEmpty()) continue;
        const QString juntos = ids.join(QLatin1Char(','));
        const QString endereco = enderecos::Endereco(s("PubOnline")) + s("/index_pe_processadas.php?hashCliente=")
                                 + codificaConsulta(hash) + s("&listaIdsRetorno=") + codificaConsulta(juntos);
        TPublicador publicador;
        QString resposta, erro;
        publicador.ExecutaPost(enderecos::Transporte(s("PubOnline"), endereco, true), s("json"),
                               objetoTexto({{s("hashCliente"), hash}, {s("listaIdsRetorno"), juntos}}), resposta, erro);
        // The service can refuse a batch in an answer that arrives normally, so the body is
        // searched as well. When it holds the refusal, the body is logged in place of the
        // transport error.
        if (!erro.isEmpty() || resposta.contains(s("erros"))) {
            core::GravaLog({}, {}, s("Erro ao confirmar Publicador OnLine ") + (resposta.contains(s("erros")) ? resposta : erro));
            falhou = true;
            // The batch stays unmarked, so a later call with the same list sends it again, while
            // the remaining batches still get their turn.
            continue;
        }
        // Marking waits for the accepted answer. Records confirmed earlier are set again without
        // effect, and confirmadas grows only by the ids sent now.
        for (int k = inicio; k < fim; ++k)
            if (lista.Items(k).Inserido) lista.Items(k).Processado = true;
        confirmadas += ids.size();
    }
    // True means that no batch failed, which also holds when there was nothing to confirm;
    // confirmadas tells the two cases apart.
    return !falhou;
}

} // namespace lavrix::publications
