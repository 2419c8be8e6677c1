#pragma once
// The fee contract record (Rirod_Contratos) as a typed record, with the
// statements that read and write it. Every column has a named member; the
// column list is kept once (LAVRIX_CONTRATO_COLUNAS) and serves the record,
// the reader and the writer alike.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::contracts {

// X(type, member, column)
#define LAVRIX_CONTRATO_COLUNAS(X)                                                                                     \
    X(QString, cliente, "Cliente")                                                                                     \
    X(QString, descricao, "Descricao")                                                                                 \
    X(QString, tipo, "Tipo")                                                                                           \
    X(int, status, "Status")                                                                                           \
    X(QDate, dtInicio, "Dt_Inicio")                                                                                    \
    X(QDate, dtFim, "Dt_Fim")                                                                                          \
    X(QDate, dtAssinatura, "Dt_Assinatura")                                                                            \
    X(int, vigPrazo, "Vig_Prazo")                                                                                      \
    X(int, vigTipo, "Vig_Tipo")                                                                                        \
    X(int, renTipo, "Ren_Tipo")                                                                                        \
    X(int, renPrazo, "Ren_Prazo")                                                                                      \
    X(QString, contato, "Contato")                                                                                     \
    X(int, reajPrazo, "Reaj_Prazo")                                                                                    \
    X(int, reajTipo, "Reaj_Tipo")                                                                                      \
    X(QString, reajIndice, "Reaj_Indice")                                                                              \
    X(QString, moeda, "Moeda")                                                                                         \
    X(QString, responsavel, "Responsavel")                                                                             \
    X(QString, tipoCli, "Tipo_Cli")                                                                                    \
    X(int, despesas, "Despesas")                                                                                       \
    X(int, fichat, "Fichat")                                                                                           \
    X(int, limiteFt, "Limite_Ft")                                                                                      \
    X(int, tipoLimFt, "Tipo_Lim_Ft")                                                                                   \
    X(double, quantLimFt, "Quant_Lim_Ft")                                                                              \
    X(int, horasCap, "Horas_cap")                                                                                      \
    X(Currency, valorCap, "Valor_cap")                                                                                 \
    X(Currency, valorTeto, "valor_teto")                                                                               \
    X(Currency, valorHoraCarencia, "valor_hora_carencia")                                                              \
    X(double, adicionalFSemana, "Adicional_FSemana")                                                                   \
    X(QDate, dtFranquiaIni, "Dt_FranquiaIni")                                                                          \
    X(QDate, dtFranquiaFim, "Dt_FranquiaFim")                                                                          \
    X(double, horasFranquiaPeriodo, "Horas_Franquia_Periodo")                                                          \
    X(double, horasLancadas, "HorasLancadas")                                                                          \
    X(bool, acumulaSaldo, "AcumulaSaldo")                                                                              \
    X(bool, franquiaTetoFT, "FranquiaTetoFT")                                                                          \
    X(bool, usarCarenciaSetor, "Usar_Carencia_Setor")                                                                  \
    X(Currency, fatProjAtivo, "Fat_Proj_Ativo")                                                                        \
    X(QString, tipoProjAtivo, "Tipo_Proj_Ativo")                                                                       \
    X(Currency, fatProjNovos, "Fat_Proj_Novos")                                                                        \
    X(QString, tipoProjNovos, "Tipo_Proj_Novos")                                                                       \
    X(Currency, fatProjEncer, "Fat_Proj_Encer")                                                                        \
    X(QString, tipoProjEncer, "Tipo_Proj_Encer")                                                                       \
    X(Currency, fatProjLitis, "fat_proj_litis")                                                                        \
    X(bool, usaLitis, "usa_litis")                                                                                     \
    X(bool, impAtivos, "ImpAtivos")                                                                                    \
    X(bool, impNovos, "ImpNovos")                                                                                      \
    X(bool, impEncerrados, "ImpEncerrados")                                                                            \
    X(bool, impLitis, "ImpLitis")                                                                                      \
    X(bool, cFatSoPrincipal, "C_Fat_So_principal")                                                                     \
    X(Currency, valorMaximoFat, "valor_maximo_fat")                                                                    \
    X(Currency, valorSetor, "valor_setor")                                                                             \
    X(bool, naoAgrupaSetorFatFaixa, "NaoAgrupaSetorFatFaixa")                                                          \
    X(bool, tarefaLivre, "TarefaLivre")                                                                                \
    X(QString, prConta, "PRConta")                                                                                     \
    X(bool, master, "Master")                                                                                          \
    X(QString, unidade, "Unidade")                                                                                     \
    X(QString, solicitante, "Solicitante")                                                                             \
    X(QString, contratoOriginal, "contrato_original")                                                                  \
    X(QString, setor, "setor")                                                                                         \
    X(bool, usaDataFatGeral, "UsaDataFatGeral")                                                                        \
    X(TipoData, tipoDataFatGeral, "TipoDataFatGeral")                                                                       \
    X(int, dataFatGeral, "DataFatGeral")                                                                               \
    X(bool, usaDataFatFT, "UsaDataFatFT")                                                                              \
    X(TipoData, tipoDataFatFT, "TipoDataFatFT")                                                                             \
    X(int, dataFatFT, "DataFatFT")                                                                                     \
    X(bool, usaDataFatDeb, "UsaDataFatDeb")                                                                            \
    X(TipoData, tipoDataFatDeb, "TipoDataFatDeb")                                                                           \
    X(int, dataFatDeb, "DataFatDeb")                                                                                   \
    X(bool, usaDataFatFixo, "UsaDataFatFixo")                                                                          \
    X(TipoData, tipoDataFatFixo, "TipoDataFatFixo")                                                                         \
    X(int, dataFatFixo, "DataFatFixo")                                                                                 \
    X(bool, usaDataFatProc, "UsaDataFatProc")                                                                          \
    X(TipoData, tipoDataFatProc, "TipoDataFatProc")                                                                         \
    X(int, dataFatProc, "DataFatProc")                                                                                 \
    X(QString, captacao, "Captacao")                                                                                   \
    X(int, contratoParte1, "contrato_parte_1")                                                                         \
    X(int, contratoParte2, "contrato_parte_2")                                                                         \
    X(QDate, dtIniAditivo, "Dt_Ini_Aditivo")                                                                           \
    X(QDate, dtFimAditivo, "Dt_Fim_Aditivo")                                                                           \
    X(int, numLimitePastas, "NumLimitePastas")                                                                         \
    X(QString, emailAlerta1, "EmailAlerta1")                                                                           \
    X(QString, emailAlerta2, "EmailAlerta2")

// The kind of a billing date: 0 working days, 1 fixed day; unset (null).
using TipoData = std::optional<int>;

struct Contrato {
    QString numero;
#define LAVRIX_CONTRATO_MEMBRO(T, m, c) T m{};
    LAVRIX_CONTRATO_COLUNAS(LAVRIX_CONTRATO_MEMBRO)
#undef LAVRIX_CONTRATO_MEMBRO

    bool operator==(const Contrato&) const = default;
};

// The defaults of a new contract (the session's business unit given).
Contrato novoContrato(const QString& unidadeSessao);

// Display captions of the coded columns.
QString statusExt(int status);                // "" for an unknown code
QString franquiaFtExt(int limiteFt);          // "" for 9, 10, 11 and unknown codes
QString dadoFichaExt(int fichat);             // " " for an unknown code
QStringList legendasStatus();                 // the five captions, in code order
// The expense regimes (Despesas 0 to 3, the last offered by this screen) and
// the actions of an authorised expense, for the expenses tab.
QStringList legendasRegimeDespesa();
QStringList acoesDespesaAutorizada();

namespace dados {

// The contract of that number (exact, bound); nullopt when none.
std::optional<Contrato> leContrato(db::Database& db, const QString& numero);
// ExisteContrato: a row has exactly that number.
bool existeContrato(db::Database& db, const QString& numero);
// Writes the record: insert when `novo`, else update of the row of that number.
void gravaContrato(db::Database& db, const Contrato& c, bool novo);
// The other master contract in force of the client (Master = 1, Status = 1,
// another number); empty when none. With `trava` the client's row is
// locked first (PostgreSQL FOR UPDATE), so two saves of one client queue.
QString outroMasterEmVigencia(db::Database& db, const QString& cliente, const QString& numero, bool trava);
// Case folders that name the contract.
bool temPastas(db::Database& db, const QString& numero);
// The other party's corporate name (Razao of the client or supplier).
QString nomeCliente(db::Database& db, const QString& cliente);
// The party's Ing flag (a foreign party: no CPF/CNPJ check).
bool clienteEstrangeiro(db::Database& db, const QString& cliente);
// PConta = 1 on the party's row.
bool clienteExigeConta(db::Database& db, const QString& cliente);
// A text column of the settings row (empty when the column is absent).
QString parametro(db::Database& db, const QString& coluna);
// The contract type descriptions, ordered.
QStringList tiposContrato(db::Database& db);
// The currency symbols, ordered.
QStringList moedas(db::Database& db);

// An entry of a code list: its code and its caption.
struct ItemLista {
    QVariant codigo;
    QString descricao;
    bool ativo = true;  // offered by the lists that show active entries only
};
// Business units, economic groups (inactive ones marked), financial groups
// and ventures, by caption (an absent table gives an empty list).
QList<ItemLista> unidades(db::Database& db);
QList<ItemLista> gruposEconomicos(db::Database& db);
QList<ItemLista> gruposFinanceiros(db::Database& db);
QList<ItemLista> empreendimentos(db::Database& db);
// Every lawyer by name, those whose Status is not "Ativo" marked inactive.
QList<ItemLista> advogados(db::Database& db);

} // namespace dados
} // namespace lavrix::contracts
