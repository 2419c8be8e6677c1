#pragma once
// One issued NFS-e as the generic layout prints it: the row the print
// statement reads and the texts computed from it.
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace lavrix::invoices {

struct LinhaImpressaoNFSe {
    QString numero;
    QString numeroNFSe;
    int status = 0;
    QDateTime data;
    QString dataEmissaoRps;      // rps_DataEmissao as the city hall returned it
    QString dataCompetenciaRps;  // rps_DataCompetencia
    QString codVerificacao;
    QString regime;              // rps_regime_tributacao
    QString natureza;            // rps_natureza_operacao
    QString codigoMunicipio;     // codigo_municipio_IBGE
    QString codMunicIncISSQN;
    QString municipioIncISSQN;
    QString cnae;
    QString descCNAE;
    QString listaServico;
    QString descricaoListaServico;
    QString linkPDFNotazz;
    // The taker as copied into the invoice, and the client's registry.
    QString nome;
    QString clienteNome;         // the client's name in the registry (ordering)
    QString endereco, enderecoNumero, enderecoComplemento, bairro, cep, cidade, uf;
    QString cpfCnpjTomador, inscricaoMTomador, foneTomador, emailTomador;
    // The issuing unit.
    QString unidadeRazao, unidadeIM, unidadeCNPJ, unidadeEmail, unidadeTelefone;
    QString unidadeEndereco, unidadeNumero, unidadeComplemento, unidadeBairro, unidadeCEP, unidadeUF, unidadeCidade;
    QString logoMarca;
    bool destaqueImpostos = false;
    // The items' descriptions, the observation and the unit's partners (as cut).
    QString descricaoServico;
    QString obs;
    Currency valor, desconto, valorISS, aliquotaISS;
    bool issRetidoCliente = false;
    Currency totalServicos, totalISSRetido, totalINSS, totalCSLL, totalIRRF, totalPIS, totalCOFINS, totalLiquido;
    Currency impostoISS, impostoCSLL, impostoCOFINS, impostoPIS, impostoIR;
};

struct CamposImpressaoNFSe {
    QString descricao;
    QString unidadeEndCompleto;
    QString enderecoTomador;
    QString numeroNFSe;
    QString cnaeImpressao;
    QString listaItemImpressao;
    QString codigoMunicipioImpressao;
    Currency retencoesFederais;
    QString dataEmissao;
    QString dataCompetencia;
    QString dataCompetenciaForm;
    bool mostraRegime = true;    // the caption "Regime Especial de Tributação :"
    QString regime;
    QString naturezaOperacao;
    Currency baseCalculo;
    Currency descontoIncondicionado;
    QString aliquotaCal;
    QString valorISSCalc;
    Currency valorIRCal;         // printed as the ISS withheld
    QString cnpjTomadorForm;
    QString cnpjPrestadorForm;
    bool cancelada = false;
};

// tipoLayout: the layout kind of the invoice's municipality in the header
// table, none when it is not there. descricaoSemSocios: the installation
// prints the observation alone as the description.
CamposImpressaoNFSe CalculaCamposImpressaoNFSe(const LinhaImpressaoNFSe& l, std::optional<int> tipoLayout,
                                               bool descricaoSemSocios);

// The printed caption of a tax regime (1 "Microempresa Municipal" … 6); empty otherwise.
QString RegimeTributacaoNFSe(int regime);
// The printed nature of the operation by layout kind (0 Belo Horizonte, 1 Nova
// Lima, 2 São Paulo); empty for another kind or value.
QString NaturezaOperacaoNFSe(int tipoLayout, int natureza);

// The approximate-tax line appended to the description when the unit asks.
QString LinhaImpostosAproximadosNFSe(const LinhaImpressaoNFSe& l);

} // namespace lavrix::invoices

namespace lavrix::invoices {

// Whether the installation profile prints the invoice's observation alone
// (no items, no partners) as the NFS-e description.
bool DescricaoNFSeSemSocios(const QString& perfil);

} // namespace lavrix::invoices
