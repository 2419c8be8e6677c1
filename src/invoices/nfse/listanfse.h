#pragma once
// The NFS-e document list: every issued NFS-e of the ABRASF layouts (1.00
// and 2.0x) a file holds, read whole (issuer, taker, service, values,
// substitution and cancellation) for the importer of NFS-e issued outside
// the program. Files come from outside and are parsed with the safe parser
// (no network, no DTD, no entity expansion).
#include "platform/money/currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::invoices {

struct DocumentoNFSe {
    QString arquivo;                 // the file it was loaded from (full path)
    QString numero;
    QString codigoVerificacao;
    QDateTime dataEmissao;
    QString competencia;             // as read
    QString nfseSubstituida;
    QString motivoCancelamento;      // not empty for a cancelled NFS-e
    QString numeroLote;
    bool producao = true;
    QString naturezaOperacao, regimeEspecialTributacao, optanteSimplesNacional, incentivadorCultural;
    QString rpsNumero, rpsSerie;
    QString prestadorCnpj, prestadorInscricaoMunicipal;
    QString orgaoGeradorMunicipio;
    // Servico
    QString itemListaServico, codigoCnae, codigoTributacaoMunicipio, discriminacao;
    Currency valorServicos, valorPis, valorCofins, valorInss, valorIr, valorCsll;
    bool issRetido = false;
    Currency valorIss, valorIssRetido, outrasRetencoes;
    double aliquota = 0;             // as read (a fraction or a percentage)
    Currency descontoCondicionado, descontoIncondicionado;
    // Tomador
    QString tomadorCpfCnpj, tomadorInscricaoMunicipal, tomadorInscricaoEstadual, tomadorRazaoSocial;
    QString tomadorEndereco, tomadorNumero, tomadorComplemento, tomadorBairro;
    QString tomadorCodigoMunicipio, tomadorUF, tomadorCEP, tomadorMunicipio;
    QString tomadorTelefone, tomadorEmail;
    QByteArray xml;                  // the document as it stood in the file
};

// The documents of an XML text, in document order (the widest wrapper
// present: CompNfse, Nfse or InfNfse); arquivo names their file.
QList<DocumentoNFSe> LeListaNFSe(const QByteArray& conteudo, const QString& arquivo);
// The documents of a file; throws ErroNFSe when it cannot be read or is not XML.
QList<DocumentoNFSe> CarregaListaNFSe(const QString& arquivo);

} // namespace lavrix::invoices
