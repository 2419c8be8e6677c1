#pragma once
// The document model of Belo Horizonte's RPS batch (ABRASF 1.00
// EnviarLoteRpsEnvio): every element a typed value (TXMLValor) or a group
// of them (TXMLGrupo) that writes itself through the escaping XML writer.
// FormataValorXML formats by kind: integers left-padded; decimals with the
// kind's number of decimals, halves away from zero; texts through the
// 49-character accent table when asked (else every "&" dropped); dates
// "yyyy-mm-dd", date-times with "T". A missing mandatory value warns and
// makes the document invalid: it is then neither signed nor written.
#include "nfse_transmission/data/loterps.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::xml {
class XmlWriter;
}

namespace lavrix::nfse_transmission {

enum class TipoXML { Inteiro = 0, Decimal = 1, Texto = 2, Data = 3, DataHora = 4 };

struct TXMLValor {
    QString tag;
    QVariant valor; // null: missing
    TipoXML Tipo = TipoXML::Texto;
    int Inteiros = 0;
    int Decimais = 0;
    bool Obrigatorio = false;
};

struct TXMLGrupo {
    TXMLValor Cabecalho; // its tag is the group's
    QList<TXMLValor> Valores;
};

// Whether a value counts as missing: null, without tag, or an empty text.
bool ValorAusente(const TXMLValor& v);
QString FormataValorXML(const TXMLValor& v, bool removeAcentos);

// How a document is being written: the writer, the accent option and
// whether every mandatory value was present.
struct EscritaXML {
    xml::XmlWriter& w;
    bool removeAcentos = true;
    bool XMLValido = true;
};
void ValorParaXML(EscritaXML& e, const TXMLValor& v);
void GrupoParaXML(EscritaXML& e, const TXMLGrupo& g);

struct TServico {
    TXMLGrupo Valores;
    TXMLValor ItemListaServico, CodigoTributacaoMunicipio, Discriminacao, CodigoMunicipio;
};
struct TIdentificacaoTomador {
    TXMLGrupo CpfCnpj;
    TXMLValor InscricaoMunicipal;
};
struct TTomador {
    TIdentificacaoTomador IdentificacaoTomador;
    TXMLValor RazaoSocial;
    TXMLGrupo Endereco, Contato;
};
// Made with every RPS, never filled or written.
struct TIntermediarioServico {
    TXMLValor RazaoSocial;
    TXMLGrupo CpfCnpj;
    TXMLValor InscricaoMunicipal;
};
struct TInfRps {
    QString Id; // "rps:" + number + series
    TXMLGrupo IdentificacaoRps;
    TXMLValor DataEmissao, NaturezaOperacao, RegimeEspecialTributacao, OptanteSimplesNacional, IncentivadorCultural, Status;
    TServico Servico;
    TXMLGrupo Prestador;
    TTomador Tomador;
    TIntermediarioServico IntermediarioServico;
};

// The signature template of the batch screen: no Id, Canonical XML 1.0
// without comments, RSA-SHA1, one Reference to "#" + id with the
// enveloped-signature and C14N transforms, SHA-1, empty values.
void TemplateAssinaturaLote(xml::XmlWriter& w, const QString& id);

class TEnviarLoteRpsEnvio {
public:
    QString ns;
    QString Id = QStringLiteral("lote");
    QString versao = QStringLiteral("1.00");
    TXMLValor NumeroLote, Cnpj, InscricaoMunicipal, QuantidadeRps;
    QList<TInfRps> ListaRps;

    void DefineCabecalhoLote(const QString& namespaceAbrasf, qint64 numeroLote, const PrestadorLote& prestador);
    // One RPS from an invoice row (the table of the batch screen).
    const TInfRps& AdicionaRps(const NotaLoteRps& nota, const QString& numeroRps, const QString& descricao, bool comContato,
                               const PrestadorLote& prestador, const QDateTime& agora);
    // The document text: the declaration <?xml version="1.0" encoding="UTF-8" ?>
    // and the elements without blanks between them; false (with the
    // warnings shown) when a mandatory value is missing.
    bool GeraXMLLote(bool removeAcentos, QString& xml);
};

// The series of every RPS of the batch screen.
QString SerieRpsLote();

} // namespace lavrix::nfse_transmission
