#pragma once
// What a new expense receives before the user types and how its fields react
// to a folder, a client, a lawyer, an identifier account and the "Não
// Cobrar" box: decisions over plain values, the screen writes the answers.
#include "expenses/rules/perfisdebite.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::expenses {

// One row of the screen's lawyer list.
struct AdvogadoDebite {
    QString codigo;
    QString setor;
    QString unidade;
    QString nome;
    bool ativo = true;           // Status "Ativo"
    bool correspondente = false;
};
const AdvogadoDebite* AchaAdvogadoDebite(const QList<AdvogadoDebite>& lista, const QString& codigo);

// The last expense inserted during the login.
struct MemoriaUltimoDebite {
    QDate data;
    QString advogado;
    QString cliente;
    QString tipoDeb;
    QString obs;
};

struct ContextoNovoDebite {
    QString instalacao;
    bool layoutIntegracao = false;
    QString login;
    QString advogadoUsuario;
    QString unidadeUsuario;
    bool todasUnidades = false;
    QList<AdvogadoDebite> advogados;
    bool utilizaSetorPastaNoDebite = false;
    bool levarIdentCliParaDebite = false;
    bool pesquisarCtaIdentAntesCliente = false;
    bool fichaTempoSimplificada = false; // settings row
    MemoriaUltimoDebite memoria;
    QString uf;      // handed over by iniciaPasta; empty: none
    int cidade = -1; // Rirod_Capitais.Id; -1: none
    QDateTime agora;
};

struct RegistroNovoDebite {
    QString debPago = QStringLiteral("N");
    Currency quantidade = Currency(1);
    QString unidade;
    QString advogado;
    QString setor;
    QString uf;
    int cidade = -1;
    QDate data;
    QString tipo = QStringLiteral("D");
    bool revisado = false;
    bool valoresAdvZerados = false;  // integration: lawyer unit value and total 0
    bool primeirasOpcoes = false;    // integration: "Despesas" and "Prestação de Contas" "Sim"
    int status = 0;
    QString cliente;
    QString tipoDeb;
    QString obs;
    QString hist;
    QString usuario;
};

// Both blocks of a new record, in their order.
RegistroNovoDebite PreparaNovoDebite(const ContextoNovoDebite& c);
// The description template of the profile (empty under Lumor).
QString ModeloDescricaoNovoDebite(const QString& instalacao);

// ---- Fill from a folder -----------------------------------------------------

struct PastaDebite {
    QString codigo;
    QString numPrc1, numPrc2, numPrc3;
    QString outraParte;
    QString comarca;
    QString prConta;
    QString cliente;
    QString setor;
    QString descricao;
    QString vara;     // division number, "ª", a blank and the division type
    QString tribunal;
    QString refCliente;
    QString uf;
    int idCidade = 0;
};

// The last filled process number, cut or padded with blanks to 30.
QString ProcessoPastaDebite(const PastaDebite& p);
// The description text a folder gives (with the account and client
// reference lines).
QString TextoPastaDebite(const PastaDebite& p, const QString& instalacao, bool levarIdentCli);

struct EntradaPreenchePasta {
    QString instalacao;
    bool levarIdentCli = false;
    bool utilizaSetorPastaNoDebite = false;
    bool inserindo = false;
    QString obsAtual;
    std::optional<QString> setorAdvogadoCreditar; // the chosen lawyer's sector (lawyer list)
    bool advogadoAtualSemSetor = false;           // the lawyer list's current lawyer has no sector
};

struct PreenchimentoPasta {
    QString prConta;
    QString obs;
    QString cliente;
    std::optional<QString> setor;
    std::optional<QString> uf;
    std::optional<int> cidade;
};
PreenchimentoPasta PreencheDebiteDaPasta(const PastaDebite& p, const EntradaPreenchePasta& e);

// ---- Field exits ------------------------------------------------------------

// The client-abroad notice of a client (empty when not abroad); idioma 0
// English, 1 Spanish.
QString AvisoClienteExteriorDebite(bool exterior, int idioma);
// The notice after the client's invoice language (1 English, 2 Spanish;
// anything else keeps the notice).
QString AvisoIdiomaFaturaDebite(const QString& avisoAtual, int idiomaFatura);

// The sector a lawyer's exit gives while inserting; nothing when it stays.
// setorVazioExigido: the second lawyer's exit acts only on an empty sector.
std::optional<QString> SetorAoSairAdvogado(const QString& instalacao, bool utilizaSetorPastaNoDebite, bool inserindo,
                                           const AdvogadoDebite* advogado, const QString& setorAtual,
                                           bool setorVazioExigido);

struct EntradaContaDebite {
    QString instalacao;
    bool inserindo = false;
    bool utilizaSetorContaIdent = false;
    QString cliente;
    QString conta;
    QString pasta;
    QString setorConta;                           // the account's Setor_Custo
    std::optional<QString> setorAdvogadoCreditar; // Quillon
};
// The sector an identifier account's choice gives; nothing when it stays
// (a group code ending in "." never becomes the sector).
std::optional<QString> SetorAoEscolherConta(const EntradaContaDebite& e);

// ---- "Não Cobrar" -------------------------------------------------------------

struct ReacaoNaoCobrar {
    int status = 0;
    QString hist;
};
// Ticked: status 2 and "Debite bloqueado em …"; cleared: 0 and "Debite
// desbloqueado em …", appended to the history.
ReacaoNaoCobrar ReageNaoCobrar(bool marcado, const QString& hist, const QDateTime& agora, const QString& login);

// ---- Calculated values ----------------------------------------------------------

// The grid's client name: the row's, else the one the record panel shows.
QString NomeClienteGradeDebite(const QString& nomeLinha, const QString& nomePainel);

// The client-name display of one layout: the label of the record's client
// name shows while browsing and, while editing, only for an empty client
// field; otherwise the name panel shows the typed code's name, looked up
// again only when the code changed or the panel shows no name.
struct ExibicaoNomeClienteDebite {
    bool rotuloVisivel = true;
    bool consulta = false;
};
ExibicaoNomeClienteDebite ExibeNomeClienteDebite(bool editando, const QString& codigo, const QString& ultimoCodigo,
                                                 const QString& nomeMostrado);

// The currency and date the listings' chooser holds (empty: none).
struct ConversaoDebite {
    bool multiplasMoedas = false; // MultiplasMoedas
    QString moeda;
    QDate data;
};
// Converts an amount between currencies at a date; nullopt when it fails.
using ConversorMoedaDebite =
    std::function<std::optional<Currency>(const QString& de, const QString& para, Currency valor, const QDate& data)>;
// A record's value in the chosen currency: the stored value without a
// chooser, without MultiplasMoedas, in the same currency or when the
// conversion fails.
Currency ValorConvertidoDebite(Currency valor, const QString& moedaRegistro, const ConversaoDebite& c,
                               const ConversorMoedaDebite& converte);

} // namespace lavrix::expenses
