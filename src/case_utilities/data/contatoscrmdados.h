#pragma once
// The statements of the contacts report ("Relatórios de Contatos (CRM)"):
// the open receivables with their collection contacts for the listing and
// the collection report driven by receivables (Abre) or by contacts
// (AbreModelo2), a client's contact history, and the Ulmo-SP collection
// layout's source rows. Every typed value is bound.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::case_utilities {

enum class DataContatos { NaoUsar = 0, Contato = 1, ContasReceber = 2 };

// The screen's choices.
struct FiltroContatos {
    QString cliente;        // Editcli: code prefix
    QString usuario;        // DBLookupComboBox2: Rirod_Sistema.Codigo
    QString tipoContato;    // DBLookupComboBox1: Rirod_Tipo_contato.Descricao
    QString texto;          // Edit2 (only where shown)
    QString unidade;        // DblUnidade: unit code prefix
    QString tipoLan;        // Edit9: entry-type prefix
    QDate dataI, dataF;
    DataContatos dataUse = DataContatos::NaoUsar;
    bool todas = false;     // "Contas a Receber": "Todas" (else "Liberadas")
    bool contatoAtivo = true;
    int grupoFinanceiro = 0; // 0: none
    int empreendimento = 0;
    QString moedaFiltro;    // currency symbol
    int indiceB = 0;        // 0 number then due date; 1 due date then number
    QDate hoje;             // invalid: today
    // Ulmo-SP collection layout.
    int status = -1;        // 0..6; -1 "Nenhum"
    QString grupoEco;
    QString setor;
    bool consolidado = false;
};

// One receivable of the listing and the collection report.
struct LinhaContatoCR {
    int cprIdent = 0;
    QString cliente, numdoc, tipo, tipolan, tipodoc, contatoExt, moeda, desclan;
    QDateTime dtVencim;
    Currency valor, valorPg;
    int status = 0;
    QString textoContato; // the first 100 characters of its first contact
};

// One contact of a client's history.
struct ContatoHistorico {
    QString cliente;
    QDateTime data;
    QString usuario;
    QString texto;
};

// A source row of the Ulmo-SP collection layout (one receivable).
struct LinhaUlmo {
    QString cliente, nome, tipoLan, tipoLanExt, centro, centroExt, numDoc, moeda;
    QDateTime dtAceite, dtVencim, data; // data: its latest matching contact (null when none)
    Currency valor, valorOr;
    int cprIdent = 0;
    int status = 0;
};

// Abre: the listing and model 1.
QList<LinhaContatoCR> LeContatosAbre(db::Database& db, const FiltroContatos& f);
// AbreModelo2: only receivables with a matching contact, each once.
QList<LinhaContatoCR> LeContatosModelo2(db::Database& db, const FiltroContatos& f);
// The contact history of a client: for the listing and model 1 its
// contacts with Ativo equal to the flag; for model 2 (modelo2) its contacts
// on receivables under the conditions of AbreModelo2. Ordered by date.
QList<ContatoHistorico> LeHistoricoCliente(db::Database& db, const QString& cliente, const FiltroContatos& f, bool modelo2);
// The Ulmo-SP source query, ordered by client name, entry type, then number
// and due date (or due date and number).
QList<LinhaUlmo> LeFonteUlmo(db::Database& db, const FiltroContatos& f);
// The text of the first contact of the client, date and receivable, cut to
// 5000 characters; empty when there is none.
QString LeTextoUltimoContato(db::Database& db, const QString& cliente, const QDateTime& data, int cprIdent);

// A payment's exchange rate and date, for the conversion of a receivable.
struct BaixaCambio {
    Currency valor;
    QDateTime dataCambio;
    Currency valorCambio;
};
QList<BaixaCambio> LeBaixasCambio(db::Database& db, int cprIdent);

using ListaContatos = QList<QPair<QString, QString>>; // key, shown text
ListaContatos LeUsuariosContato(db::Database& db);
ListaContatos LeTiposContato(db::Database& db);
ListaContatos LeSetoresCusto(db::Database& db);
ListaContatos LeGruposEconomicos(db::Database& db);
QString LeDescricaoUnidade(db::Database& db, const QString& codigo);

} // namespace lavrix::case_utilities

namespace lavrix::case_utilities {
ListaContatos LeUnidadesCrm(db::Database& db);
ListaContatos LeGruposFinanceirosCrm(db::Database& db);
ListaContatos LeEmpreendimentosCrm(db::Database& db);
// The currency list: the key is the symbol, the text symbol and description;
// somenteMoedas leaves out the indexes (Moeda_Indice <> 0).
ListaContatos LeMoedasCrm(db::Database& db, bool somenteMoedas);
} // namespace lavrix::case_utilities
