/*
 * Reads NFS-e data out of ABRASF XML by element name, so one path serves both the 1.00 and the
 * 2.0x layouts. A file is parsed first and then takes the same route as an answer already in
 * memory: the wrapper level is chosen, and each InfNfse goes with its wrapper to leNota. Absent
 * amounts and dates do not stop the reading; they become zero or an invalid date. Only a file that
 * cannot be opened or parsed raises ErroNFSe here.
 */
#include "invoices/nfse/leituraabrasf.h"

#include "invoices/nfse/nfseengine.h"

#include <QFile>

namespace lavrix::invoices {

namespace leituradetail {

// A null element and text that Currency cannot parse both give zero, so callers cannot tell a
// missing amount from a stated 0.00.
Currency valorDe(const xml::XmlElement* e, const QString& nome)
{
    if (!e) return {};
    return Currency::parse(e->childText(nome)).value_or(Currency());
}

QDateTime dataHora(const QString& texto) { return QDateTime::fromString(texto, Qt::ISODate); }

NFSeRetornada leNota(const xml::XmlElement& inf, const xml::XmlElement& envoltorio)
{
    NFSeRetornada n;
    n.numeroNfse = inf.childText(QStringLiteral("Numero"));
    n.codigoVerificacao = inf.childText(QStringLiteral("CodigoVerificacao"));
    n.dataEmissao = dataHora(inf.childText(QStringLiteral("DataEmissao")));
    // 1.00 states the competence in InfNfse; 2.0x in its declaration.
    QString competencia = inf.childText(QStringLiteral("Competencia"));
    if (competencia.isEmpty())
        if (const xml::XmlElement* c = inf.find(QStringLiteral("Competencia"))) competencia = c->text.trimmed();
    // Text that is not ISO 8601 leaves an invalid QDateTime instead of failing the note.
    n.competencia = dataHora(competencia);
    // 1.00 names the RPS in InfNfse; 2.0x inside its DeclaracaoPrestacaoServico.
    const xml::XmlElement* id = inf.child(QStringLiteral("IdentificacaoRps"));
    if (!id) id = inf.find(QStringLiteral("IdentificacaoRps"));
    if (id) {
        n.numeroRps = id->childText(QStringLiteral("Numero"));
        n.serieRps = id->childText(QStringLiteral("Serie"));
    }
    // The first Valores at any depth is taken, since the layouts nest it differently; when there
    // is none, valores stays null and valorDe turns each amount into zero.
    const xml::XmlElement* valores = inf.find(QStringLiteral("Valores"));
    n.valorServicos = valorDe(valores, QStringLiteral("ValorServicos"));
    n.valorIss = valorDe(valores, QStringLiteral("ValorIss"));
    n.valorLiquido = valorDe(valores, QStringLiteral("ValorLiquidoNfse"));
    // ValoresNfse replaces the net value outright but only fills in an ISS that is still zero:
    // with no ValorIss in Valores and 50.00 here, the note gets 50.00.
    if (const xml::XmlElement* valoresNfse = inf.child(QStringLiteral("ValoresNfse"))) {
        n.valorLiquido = valorDe(valoresNfse, QStringLiteral("ValorLiquidoNfse"));
        if (n.valorIss == Currency()) n.valorIss = valorDe(valoresNfse, QStringLiteral("ValorIss"));
    }
    n.valorPis = valorDe(valores, QStringLiteral("ValorPis"));
    n.valorCofins = valorDe(valores, QStringLiteral("ValorCofins"));
    n.valorIr = valorDe(valores, QStringLiteral("ValorIr"));
    n.valorCsll = valorDe(valores, QStringLiteral("ValorCsll"));
    n.valorInss = valorDe(valores, QStringLiteral("ValorInss"));
    n.valorIssRetido = valorDe(valores, QStringLiteral("ValorIssRetido"));
    if (valores) n.aliquota = valores->childText(QStringLiteral("Aliquota")).toDouble();
    // The cancellation belongs to the wrapper, beside the note's data, so inf alone would not show
    // it.
    if (envoltorio.child(QStringLiteral("NfseCancelamento"))) n.situacao = QStringLiteral("cancelada");
    n.xml = envoltorio.xml;
    return n;
}

} // namespace leituradetail

// Stops at the first wrapper name found, because the levels nest: two CompNfse give two notes, and
// going on to Nfse and InfNfse would add the same two again.
QList<NFSeRetornada> LeNFSeAbrasf(const xml::XmlElement& raiz)
{
    QList<NFSeRetornada> notas;
    // The widest wrapper present holds each note's own XML.
    for (const QString& envoltorio : {QStringLiteral("CompNfse"), QStringLiteral("Nfse"), QStringLiteral("InfNfse")}) {
        const QList<const xml::XmlElement*> achados = raiz.findAll(envoltorio);
        if (achados.isEmpty()) continue;
        for (const xml::XmlElement* e : achados)
            if (const xml::XmlElement* inf = e->find(QStringLiteral("InfNfse"))) notas.append(leituradetail::leNota(*inf, *e));
        break;
    }
    return notas;
}

QList<MensagemNFSe> LeMensagensAbrasf(const xml::XmlElement& raiz)
{
    QList<MensagemNFSe> mensagens;
    // 2.0x answers list its alerts apart (ListaMensagemAlertaRetorno).
    QList<const xml::XmlElement*> alertas;
    for (const xml::XmlElement* lista : raiz.findAll(QStringLiteral("ListaMensagemAlertaRetorno")))
        alertas += lista->findAll(QStringLiteral("MensagemRetorno"));
    // This search also meets the messages inside the alert lists, so alertas serves to mark those
    // elements by pointer, not to add them a second time.
    for (const xml::XmlElement* m : raiz.findAll(QStringLiteral("MensagemRetorno"))) {
        MensagemNFSe msg;
        msg.codigo = m->childText(QStringLiteral("Codigo"));
        msg.mensagem = m->childText(QStringLiteral("Mensagem"));
        msg.correcao = m->childText(QStringLiteral("Correcao"));
        msg.numeroRps = m->textAt(QStringLiteral("IdentificacaoRps/Numero"));
        // Codes starting with "A" are alerts; the others refuse the request.
        msg.alerta = msg.codigo.startsWith(QLatin1Char('A'), Qt::CaseInsensitive) || alertas.contains(m);
        mensagens.append(msg);
    }
    return mensagens;
}

// Well-formed XML without any of the wrappers is no error and returns an empty list.
QList<NFSeRetornada> CarregaNFSeArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw ErroNFSe(QStringLiteral("Não foi possível abrir o arquivo: ") + arquivo);
    QString erro;
    const auto raiz = xml::parseXml(f.readAll(), &erro);
    if (!raiz) throw ErroNFSe(QStringLiteral("Arquivo de NFS-e inválido (%1): %2").arg(arquivo, erro));
    return LeNFSeAbrasf(*raiz);
}

} // namespace lavrix::invoices
