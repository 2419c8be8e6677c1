#pragma once
// The per-city NFS-e prints (Belo Horizonte and Nova Lima, for installations
// that do not issue per business unit): the row the per-city statement reads,
// the issuer's data and the texts each city's layout prints. The result is
// the generic layout's model, printed with the city's captions.
#include "invoices/rules/camposimpressaonfse.h"

#include <QString>

namespace lavrix::invoices {

enum class LayoutCidadeNFSe { Nenhum, BeloHorizonte, NovaLima };

// By the first row: IBGE 3106200 or city 1 → Belo Horizonte; 3144805 or 2 → Nova Lima.
LayoutCidadeNFSe EscolheLayoutCidadeNFSe(const QString& codigoIbge, const QString& cidadeNFSe);

struct EmitenteNFSe {
    QString cnpj, inscricaoM, codigoMunicipio, logo, nome, endereco, bairro, cep, cidade, uf, socios;
};

struct LinhaNFSeCidade {
    QString numero, numeroNFSe, dataEmissao, dataCompetencia, codVerificacao;
    QString rpsNumero;           // the invoice's batch number
    QString eMailEmitente;       // the settings row's NFS-e e-mail
    QString codigoMunicipioIbge, unidade, cidadeNFSe;
    int status = 0;
    QString tCpfCnpj, tInscricaoMunicipal, tRazaoSocial, tEndereco, tNumero, tComplemento, tBairro, tCep, tCidade, tUF;
    QString tFone, tFone2, teMail;
    QString cnae, descCNAE, listaServico, descricaoServico, codigoMunicipio, nomeMunicipio, natOperacao, regime;
    QString obs, itens;          // the items' descriptions joined by " - "
    Currency valorServicos, valorPis, valorCofins, valorInss, valorIr, valorCsll, valorIssRetido, valorIss, aliquota;
    Currency descontoCondicionado;
};

struct NFSeCidadeImpressa {
    LinhaImpressaoNFSe linha;
    CamposImpressaoNFSe campos;
};

// telefoneFirma: the installation's firm telephone; descricaoSemSocios: the
// installation prints the observation alone.
NFSeCidadeImpressa CamposNFSeCidade(const LinhaNFSeCidade& l, const EmitenteNFSe& e, LayoutCidadeNFSe layout,
                                    const QString& telefoneFirma, bool descricaoSemSocios);

} // namespace lavrix::invoices
