#pragma once
// The statements of the NFS-e import: the lookups of units, clients, the
// invoices already holding an NFS-e and the service and CNAE lists, and the
// rows an imported document writes (the invoice with its item, the completed
// return of a sent invoice, the substitution, the created client and
// municipality). Texts are cut to their columns' widths.
#include "invoices/data/xmlnfse.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QVariant>
#include <QList>
#include <QString>

#include <optional>

namespace lavrix::expenses {

// The units by the digits of their CNPJ, each with its municipal registration.
struct UnidadeImportacaoNFSe {
    QString codigo;
    QString cnpjDigitos;
    QString inscricaoMunicipal;
    QString cnaePadrao;           // nfse_codigo_cnae
};
QList<UnidadeImportacaoNFSe> LeUnidadesImportacaoNFSe(db::Database& db);

// The unit NFS-e settings of the units whose CNPJ has these digits and whose
// municipality has integrated NFS-e (the first such unit); all empty when none.
struct DadosNFUnidade {
    QString codigoMunicipio;
    QString naturezaOperacao, regimeTributacao, optanteSimples, incentivoFiscal, incentivoCultural;
    QString codigoCnae, tributacao, tipoServico;
};
DadosNFUnidade CarregaDadosNFUnidade(db::Database& db, const QString& cnpjDigitos);

// The municipality of the first unit whose CNPJ has these digits and whose
// municipality is set; empty when none.
QString MunicipioUnidadePorCNPJ(db::Database& db, const QString& cnpjDigitos);
// The code of the first municipality of that name and state, both compared
// without case and accents; empty when none.
QString CodigoMunicipioPorNome(db::Database& db, const QString& nome, const QString& uf);

// The clients' codes by the digits of their code and by their corporate
// name (the first client of each in code order), read once for a run: only
// the digits and the names given (those a run looks up), each as the whole
// register would answer it.
struct IndiceClientesNFSe {
    QHash<QString, QString> porDigitos;
    QHash<QString, QString> porRazao;
};
IndiceClientesNFSe LeIndiceClientesNFSe(db::Database& db, const QSet<QString>& digitos, const QSet<QString>& razoes);
// Every client of the register (the reference the run's index is compared with).
IndiceClientesNFSe LeIndiceClientesNFSe(db::Database& db);

// The CNAE codes of the registry in code order.
QStringList LeCodigosCNAE(db::Database& db);

// The invoices holding any of the NFS-e numbers, read once for a run: each
// with its unit and the unit's CNPJ digits (empty for a unit not
// registered), in the order they were stored.
struct NotaComNFSe {
    QString numero;
    QString numeroNFSe;
    QString unidade;
    QString cnpjDigitos;
};
QList<NotaComNFSe> LeNotasComNFSe(db::Database& db, const QStringList& numerosNFSe);
// The invoice numbers among those given that an invoice already holds.
QSet<QString> NumerosNotaExistentes(db::Database& db, const QStringList& numeros);
// The counter of invoice numbers as a run reads it (its row locked for the
// caller's transaction): whether the settings row exists and its value.
struct ContadorNotaImportada {
    bool existe = false;
    QVariant lido;
};
ContadorNotaImportada LeContadorNotaImportada(db::Database& db);

// The sent invoice of that client and RPS emitted at either moment whose
// protocol number is still empty; nothing when none.
std::optional<QString> NotaSemRetorno(db::Database& db, const QString& cliente, const QString& rps,
                                      const QString& emissaoIso, const QString& emissaoBr);

struct RetornoNotaNFSe {
    QString nota;
    int status = 1;
    QString numeroLote, codigoVerificacao, numeroNFSe;
};
// The sent invoice completed: status, lot, code, NFS-e number, "IMPORTADO".
void AtualizarRetornoNF(db::Database& db, const RetornoNotaNFSe& r);

// Whether rirod_lista_servico / rirod_municipio_ibge hold the code.
bool ServicoNFSeCadastrado(db::Database& db, const QString& codigo);
void InsereServicoNFSe(db::Database& db, const QString& codigo);
bool MunicipioIBGECadastrado(db::Database& db, const QString& codigo);
void InsereMunicipioIBGE(db::Database& db, const QString& codigo, const QString& nome, const QString& uf);


struct NotaImportadaNFSe {
    QString numero;
    QDate data;
    Currency desconto;
    QString nome, endereco, enderecoNumero, enderecoComplemento, bairro, cidade, uf, cep;
    QString cliente, ie;
    Currency valor, valorIss;
    bool issRetido = false;
    double aliquota = 0;
    QString obs;
    int status = 1;
    Currency valorIr, valorCsll, valorCofins, valorPis, retencoes;
    int naturezaOperacao = 1, regimeTributacao = 1, optanteSimples = 1, incentivadorCultural = 1;
    QString rpsNumeroLote, rpsListaServico, tributacaom, numeroNFSe, rpsNumero, rpsSerie, codigoVerificacao;
    QString dataEmissao, cnae, competencia;
    bool homologacao = false;
    QString unidade, numeroNFSeSubstituida, codigoMunicipioIBGE;
};
void InsereNotaImportada(db::Database& db, const NotaImportadaNFSe& n);
// The invoices as InsereNotaImportada writes each, in a few statements.
void InsereNotasImportadasEmLote(db::Database& db, const QList<NotaImportadaNFSe>& notas);
// The columns of such an invoice the NFS-e document store reads, as written.
invoices::NotaEscritaNFSe ColunasNFSeNotaImportada(const NotaImportadaNFSe& n);

struct ItemNotaImportada {
    QString nota;
    QString descricao;
    Currency valor;
    double aliquota = 0;
    Currency iss, inss, csll, irrf, pis, cofins;
    QString unidade, listaServico;
};
void InsereItemNotaImportada(db::Database& db, const ItemNotaImportada& i);
// The items as InsereItemNotaImportada writes each, in a few statements.
void InsereItensNotaImportadaEmLote(db::Database& db, const QList<ItemNotaImportada>& itens);

// The replaced invoice to status 4 and its receivables to the new invoice.
void SubstituiNotaImportada(db::Database& db, const QString& substituida, const QString& nova);

struct ClienteImportadoNFSe {
    QString codigo, nome, endereco, bairro, codigoMunicipio, cep, uf, inscricao, inscricaoMunicipal, email, fone;
    QString numero, complemento, shortCode;
};
// A new active client ("C"), registered now.
void InsereClienteImportado(db::Database& db, const ClienteImportadoNFSe& c);

} // namespace lavrix::expenses
