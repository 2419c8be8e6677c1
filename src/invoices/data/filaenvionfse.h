#pragma once
// What the NFS-e send queue reads: the listed notes with their taker and
// issuer and the sums of their items, the (unit, municipality) groups, the
// transmission markers of the units, and the notes each step of the
// consultation phase works on. The listed notes are always bound.
#include "invoices/nfse/documentosnfse.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace lavrix::invoices {

// The taker as the note sends it: the responsible person of the note's
// account when UsaPRConta is 1, else the client.
struct TomadorEnvioNFSe {
    QString nome;
    QString cpfCnpj;       // empty for a client abroad
    QString inscricao;     // empty for a responsible person
    QString municipio;     // IBGE; a responsible person's is the client's
    QString endereco, numero, complemento, bairro, uf, cep;
    QString telefone, email;
};

struct NotaEnvioNFSe {
    QString numero, unidade, cliente, clienteNome;
    bool responsavel = false;   // UsaPRConta = 1
    TomadorEnvioNFSe tomador;
    bool semTomador = false;
    QString municipioIBGE;      // codigo_municipio_IBGE of the note
    QString obs;
    Currency valor, desconto;
    int rpsTipo = 1, natureza = 1, regime = 0, optanteSimples = 2, incentivadorCultural = 2;
    QString numRps, listaServico, cnae, tributacao, codMunicIncISSQN, processoSuspensao;
    QDateTime competencia;      // the note's Data
    QDateTime dataEmissao;      // the server's time when read
    // Over the items.
    QString descricaoItens;     // " - " before each non-empty trimmed description
    Currency valorServicos, valorPis, valorCofins, valorInss, valorIr, valorCsll, valorIssRetido;
    double aliquota = 0;        // percent: the note's when above 0, else the highest item's
    bool issRetido = false;     // IssRetido "1"
    QList<ItemServicoNFSe> itens;
    // The note's approximate taxes (NULL as 0).
    Currency aproxIss, aproxCsll, aproxCofins, aproxPis, aproxIr;
};

struct UnidadeEnvioNFSe {
    QString codigo, razao, cnpj, inscricao, municipio, serie, socios;
    bool destaqueImpostos = false;
    bool sociedadeProfSemIss = false;
};

// Every listed note that has a client, by the client's name (the validation's rows).
std::vector<NotaEnvioNFSe> LeNotasValidacaoNFSe(db::Database& db, const QStringList& notas);
// The listed notes of the unit (any municipality) without verification
// code, whose client exists, by number.
std::vector<NotaEnvioNFSe> LeNotasGrupoNFSe(db::Database& db, const QStringList& notas, const QString& unidade);
// The unit's issuer columns; an empty code when it does not exist.
UnidadeEnvioNFSe LeUnidadeEnvioNFSe(db::Database& db, const QString& unidade);

struct GrupoEnvioNFSe {
    QString unidade, municipio;
};
// The distinct (unit, municipality) pairs of the listed notes with a unit.
std::vector<GrupoEnvioNFSe> GruposEnvioNFSe(db::Database& db, const QStringList& notas);
// Whether a unit of the listed notes holds a transmission marker younger
// than that many seconds by the server's clock.
bool EnvioEmAndamentoNFSe(db::Database& db, const QStringList& notas, int segundos);

struct NotaConsultaFilaNFSe {
    QString numero, unidade, lote;  // lote: rps_numero
};
// The notes whose lot link (not in error) is of their lot (rps_numero) in
// one of the situations: without verification code, or (emitidasSemData)
// with code and NFS-e number but no emission date; by unit and number, or
// by number.
std::vector<NotaConsultaFilaNFSe> NotasLoteEmSituacaoNFSe(db::Database& db, const QList<int>& situacoes, bool porUnidade,
                                                          bool emitidasSemData = false);

} // namespace lavrix::invoices
