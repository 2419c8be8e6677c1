/*
 * Turns plain field values into NFS-e XML files on disk and seeds the tables an import of them is
 * checked against. A test adjusts a few NFSeTeste fields and passes a list of them to arquivo(),
 * which renders each through XmlNFSeTeste(), wraps them in one response and returns the file's
 * path. The struct's defaults and the rows inserted by SetUp() share their keys, so changing one
 * side means changing the other.
 */
#pragma once
// NFS-e import tests: ABRASF 1.00 documents written by the test, two units
// of the firm (U1 of Belo Horizonte with integrated NFS-e, U2 with its CNPJ
// kept with punctuation), the user "U1" without the client registry's
// access unless a test grants it.
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "support/screentest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace lavrix::test {

// The defaults describe a note that fits the seeds: cnpjPrestador and inscricao are those of unit
// U1, tomador is the code of the one Rirod_CliFor row, and cnae has the digits of '6911-7/01'.
// Values enter the XML unescaped, so a name with an ampersand has to be given as an entity.
struct NFSeTeste {
    QString numero = QStringLiteral("101");
    QString rps = QStringLiteral("55");
    QString emissao = QStringLiteral("2026-03-10T09:15:00");
    QString cnpjPrestador = QStringLiteral("12345678000190");
    QString inscricao = QStringLiteral("0123");
    QString tomador = QStringLiteral("98765432000155");
    QString razao = QStringLiteral("Cliente Um Ltda");
    QString valor = QStringLiteral("1000.00");
    // A fraction, not a percentage: 0.05 of 1000.00 is the 50.00 written as ValorIss. That 50.00
    // is fixed text and does not follow changes to valor or aliquota.
    QString aliquota = QStringLiteral("0.05");
    QString issRetido = QStringLiteral("2");
    QString ir = QStringLiteral("15.00"), outrasRetencoes = QStringLiteral("1.00");
    // Null by default, which leaves the element out of the XML altogether; substituida works the
    // same way.
    QString descontoIncond, descontoCond;
    QString substituida;
    QString cnae = QStringLiteral("6911701");
    QString tributacao = QStringLiteral("171400");
    bool cancelada = false;
};

inline QString XmlNFSeTeste(const NFSeTeste& d)
{
    // One arg() call with several strings replaces in a single pass, so a percent sign inside a
    // value is not taken for a placeholder. %1 appears three times: numero 101 gives Id n101,
    // Numero 101 and code CV101, so notes with different numbers differ in all three.
    QString x = QStringLiteral(
                    "<CompNfse><Nfse><InfNfse Id=\"n%1\"><Numero>%1</Numero><CodigoVerificacao>CV%1</CodigoVerificacao>"
                    "<DataEmissao>%2</DataEmissao><IdentificacaoRps><Numero>%3</Numero><Serie>A</Serie><Tipo>1</Tipo>"
                    "</IdentificacaoRps><NaturezaOperacao>1</NaturezaOperacao><RegimeEspecialTributacao>6"
                    "</RegimeEspecialTributacao><OptanteSimplesNacional>2</OptanteSimplesNacional>"
                    "<IncentivadorCultural>2</IncentivadorCultural><Competencia>2026-03-01T00:00:00</Competencia>")
                    .arg(d.numero, d.emissao, d.rps);
    if (!d.substituida.isEmpty()) x += QStringLiteral("<NfseSubstituida>%1</NfseSubstituida>").arg(d.substituida);
    // Placeholders follow the argument list, not their place in the text: %5 (ir) comes before %2.
    // ValorIssRetido is 50.00 only when issRetido is "1"; anything else writes 0.
    x += QStringLiteral("<Servico><Valores><ValorServicos>%1</ValorServicos><ValorPis>6.50</ValorPis><ValorCofins>30.00"
                        "</ValorCofins><ValorInss>0</ValorInss><ValorIr>%5</ValorIr><ValorCsll>10.00</ValorCsll>"
                        "<IssRetido>%2</IssRetido><ValorIss>50.00</ValorIss><ValorIssRetido>%3</ValorIssRetido>"
                        "<OutrasRetencoes>%6</OutrasRetencoes><Aliquota>%4</Aliquota>")
             .arg(d.valor, d.issRetido, d.issRetido == QLatin1String("1") ? QStringLiteral("50.00") : QStringLiteral("0"),
                  d.aliquota, d.ir, d.outrasRetencoes);
    if (!d.descontoIncond.isEmpty())
        x += QStringLiteral("<DescontoIncondicionado>%1</DescontoIncondicionado>").arg(d.descontoIncond);
    if (!d.descontoCond.isEmpty()) x += QStringLiteral("<DescontoCondicionado>%1</DescontoCondicionado>").arg(d.descontoCond);
    x += QStringLiteral("</Valores><ItemListaServico>17.14</ItemListaServico>");
    if (!d.cnae.isEmpty()) x += QStringLiteral("<CodigoCnae>%1</CodigoCnae>").arg(d.cnae);
    if (!d.tributacao.isEmpty())
        x += QStringLiteral("<CodigoTributacaoMunicipio>%1</CodigoTributacaoMunicipio>").arg(d.tributacao);
    x += QStringLiteral("<Discriminacao>Honorários de março</Discriminacao><CodigoMunicipio>3106200</CodigoMunicipio></Servico>"
                        "<PrestadorServico><IdentificacaoPrestador><Cnpj>%1</Cnpj><InscricaoMunicipal>%2</InscricaoMunicipal>"
                        "</IdentificacaoPrestador><RazaoSocial>Firma</RazaoSocial></PrestadorServico><TomadorServico>")
             .arg(d.cnpjPrestador, d.inscricao);
    // An empty tomador drops the identification with its municipal registration, while name and
    // address stay. The tag depends on length alone: 11 characters give Cpf, any other length
    // Cnpj, so a CPF punctuated to 14 characters would be tagged Cnpj.
    if (!d.tomador.isEmpty())
        x += QStringLiteral("<IdentificacaoTomador><CpfCnpj><%1>%2</%1></CpfCnpj><InscricaoMunicipal>778</InscricaoMunicipal>"
                            "</IdentificacaoTomador>")
                 .arg(d.tomador.size() == 11 ? QStringLiteral("Cpf") : QStringLiteral("Cnpj"), d.tomador);
    x += QStringLiteral("<RazaoSocial>%1</RazaoSocial><Endereco><Endereco>Rua das Flores</Endereco><Numero>12</Numero>"
                        "<Complemento>Sala 3</Complemento><Bairro>Centro</Bairro><CodigoMunicipio>3550308</CodigoMunicipio>"
                        "<Uf>SP</Uf><Cep>01001000</Cep></Endereco><Contato><Telefone>1133334444</Telefone>"
                        "<Email>contato@cliente.com.br</Email></Contato></TomadorServico><OrgaoGerador><CodigoMunicipio>"
                        "3106200</CodigoMunicipio><Uf>MG</Uf></OrgaoGerador></InfNfse></Nfse>")
             .arg(d.razao);
    // The cancellation is a sibling of Nfse inside CompNfse, hence added after Nfse has been
    // closed.
    if (d.cancelada)
        x += QStringLiteral("<NfseCancelamento><Confirmacao><Pedido><InfPedidoCancelamento><CodigoCancelamento>1"
                            "</CodigoCancelamento></InfPedidoCancelamento></Pedido></Confirmacao></NfseCancelamento>");
    return x + QStringLiteral("</CompNfse>");
}

class ImportacaoNFSeTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp(); without this
        // check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("U1");
        core::session().access = QStringLiteral("P1");
        db().exec("INSERT INTO Rirod_Municipio_ibge (codigo, nome, nfse_integrada) VALUES ('3106200', 'Belo Horizonte', 1)");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, CNPJ, inscricaom, codigo_municipio, nfse_tipo_servico, nfse_codigo_cnae) "
                  "VALUES ('U1', '12345678000190', '0123', '3106200', '1714', NULL), "
                  "('U2', '11.222.333/0001-81', '', '3106200', '1714', '8211300')");
        // One code is stored with punctuation and one as digits only, so both forms can be looked
        // up.
        db().exec("INSERT INTO rirod_cnae (Codigo_CNAE, Descricao) VALUES ('6911-7/01', 'Advocacia'), ('8211300', 'Apoio')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Short_code) VALUES "
                  "('98765432000155', 'Cliente Um', 'Cliente Um Ltda', 'Ativo', 'C', '00007')");
        db().exec("UPDATE Rirod_Default_ SET UltimaNotaFiscal = '41'");
    }

    // Replaces the whole access string rather than adding to it, so it has to come after SetUp(),
    // which would set it back to P1.
    void concedeClientes() { core::session().access = QStringLiteral("C1"); }

    // A file of the documents in the test's folder.
    QString arquivo(const QString& nome, const QList<NFSeTeste>& docs, const QString& prefixo = {})
    {
        // prefixo goes in front of the root element, the place for an XML declaration. An empty
        // docs list still gives a well-formed response with an empty ListaNfse.
        QString x = prefixo + QStringLiteral("<ConsultarNfseResposta><ListaNfse>");
        for (const NFSeTeste& d : docs) x += XmlNFSeTeste(d);
        x += QStringLiteral("</ListaNfse></ConsultarNfseResposta>");
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        // ASSERT macros need a void function, so this marks the test as failed and goes on to
        // return the path.
        if (!f.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write " << caminho.toStdString();
        f.write(x.toUtf8());
        return caminho;
    }

    // A NULL column and an empty one both come back as an empty string, so this cannot tell them
    // apart.
    QString texto(const char* sql, const db::Params& p = {}) { return scalar(QString::fromUtf8(sql), p).toString().trimmed(); }

    QTemporaryDir pasta;
};

} // namespace lavrix::test
