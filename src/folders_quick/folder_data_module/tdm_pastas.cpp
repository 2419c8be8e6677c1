#include "folders_quick/folder_data_module/tdm_pastas.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/routines/tokenizadorformula.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/ui/failure.h"

namespace lavrix::folders_quick {

namespace {

TDM_Pastas* g_instancia = nullptr;

// Record sets of a module created before the login join the program's
// connection when they open.
void usaConexaoDoPrograma(db::RecordSet& rs) { rs.setDatabase(core::database()); }

const char* const kPrazoPasta =
    "SELECT A.*, substr(A.Obs, 1, 8000) AS OBS2, ADV.Nome AS Advogado_ext, CM.Descricao AS lk_movimentacaonome, "
    "ADVOR.Nome AS AdovagoOr_Ext, SSP.Descricao AS SubStatusPrazo "
    "FROM Rirod_Agenda_table A "
    "LEFT JOIN Rirod_Advogado ADV ON ADV.Codigo = A.Advogado "
    "LEFT JOIN Rirod_Advogado ADVOR ON ADVOR.Codigo = A.Advogado_or "
    "LEFT JOIN Rirod_CodMov CM ON CM.Codigo = A.CodMov "
    "LEFT JOIN Rirod_Agenda_SubStatusPrazo SSP ON SSP.Codigo = A.SubStatus_Prazo "
    "LIMIT 1";

// Contacts of a folder: other parties ("OP" + I_Cod) and the client's
// contacts ("CC" + I_Cod), texts cut to the widths the folder screen shows.
QString contatos(const QString& condicaoOutraParte, const QString& condicaoContato)
{
    return QStringLiteral(
               "SELECT O.TipoOutraParte, substr(O.Fone, 1, 25) AS fone, substr(O.Cep, 1, 25) AS CEP, "
               "substr(O.UF, 1, 25) AS UF, substr(O.Cidade, 1, 35) AS Cidade, substr(O.Bairro, 1, 35) AS Bairro, "
               "substr(O.Descricao, 1, 45) AS Descricao, '' AS Cliente, 'OP' || CAST(O.I_Cod AS TEXT) AS Codigo, "
               "'' AS Desc_Contato FROM Rirod_Outra_Parte O%1 "
               "UNION ALL "
               "SELECT 999, C.Fone1, '', '', '', '', substr(C.Nome, 1, 45), substr(C.Cliente, 1, 15), "
               "'CC' || CAST(C.I_Cod AS TEXT), substr(C.Descricao, 1, 45) FROM Rirod_Contato_Cli C%2 ")
        .arg(condicaoOutraParte, condicaoContato);
}

// The seven kinds of rows that keep a folder from being deleted.
struct Dependencia {
    const char* sql;
    const char* texto;
};
const Dependencia kDependencias[] = {
    {"SELECT COUNT(0) AS QTD FROM Rirod_Distribuicao WHERE Codigo_Comp = :pasta", " distribuições."},
    {"SELECT COUNT(0) AS QTD FROM Rirod_ObjetosMov WHERE Codigo_Comp = :pasta", " objeto(s)."},
    {"SELECT COUNT(0) AS QTD FROM Rirod_ProcMov WHERE Codigo_Comp = :pasta", " movimentações."},
    {"SELECT COUNT(0) AS QTD FROM Rirod_Agenda_Table WHERE Pasta = :pasta", " prazo(s)."},
    {"SELECT COUNT(0) AS QTD FROM Rirod_ged_main WHERE Codigo_Or = :pasta AND Tabela_Or = 'Pastas'", " GED(s)."},
    {"SELECT COUNT(0) AS QTD FROM Rirod_FichaT WHERE Pasta = :pasta", " ficha(s) tempo."},
    {"SELECT COUNT(0) AS QTD FROM Rirod_Debite WHERE Pasta = :pasta", " debite(s)."},
};

} // namespace

TDM_Pastas::TDM_Pastas(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("TDM_Pastas"));
    g_instancia = this;
    // The module lives as long as the program; the service only points at it.
    core::installService<core::DadosPastas>(std::shared_ptr<core::DadosPastas>(this, [](core::DadosPastas*) {}));

    db::RecordSet* trabalhista = cria(QStringLiteral("qryTrabalhista"), QStringLiteral("SELECT * FROM Rirod_Trabalhista"));
    trabalhista->setUpdateTable(QStringLiteral("Rirod_Trabalhista"), {QStringLiteral("id")});
    trabalhista->beforePost = [this](db::RecordSet& rs) {
        if (m_verificaTrabalhista && !m_verificaTrabalhista(rs)) throw ui::Abort();
    };
    cria(QStringLiteral("qryListaRegTrabalhista"),
         QStringLiteral("SELECT id, numero_matricula, data_admissao, data_demissao, valor_total, valor_liquido "
                        "FROM Rirod_Trabalhista"))
        ->setUpdateTable(QStringLiteral("Rirod_Trabalhista"), {QStringLiteral("id")});

    db::RecordSet* prazos = cria(QStringLiteral("QrPrazopasta"), QString::fromUtf8(kPrazoPasta));
    prazos->setReadOnly(true);
    prazos->addCalculatedField(QStringLiteral("Status_ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return StatusExtPrazo(r.value(QStringLiteral("Status")));
    });
    prazos->addCalculatedField(QStringLiteral("Cumpriu"), db::ColumnType::Text, [](const db::RecordView& r) {
        return CumpriuPrazo(r.value(QStringLiteral("Status")), r.value(QStringLiteral("Ag_StatusExecucao")));
    });
    prazos->addCalculatedField(QStringLiteral("TipoOS"), db::ColumnType::Text, [](const db::RecordView& r) {
        return TipoOSPrazo(r.value(QStringLiteral("Ag_EOS")));
    });

    montaProdutos();

    cria(QStringLiteral("qrySubStatusWorkFlow"), QStringLiteral("SELECT * FROM Rirod_pastas_Workflow_subStatus"));
    cria(QStringLiteral("Qry_CausaPedir"),
         QStringLiteral("SELECT DISTINCT CP.Id_Causa_Pedir, CP.Descricao, CS.Cod_Setor, CP.Status FROM Rirod_Causa_Pedir CP "
                        "LEFT JOIN Rirod_CausaPedir_Setor_Assoc CS ON CS.Id_Causa_Pedir = CP.Id_Causa_Pedir "
                        "WHERE CP.Cod_Causa_Pedir NOT LIKE '%.' ORDER BY CP.Descricao"));
    cria(QStringLiteral("Qry_Causa_Real"),
         QStringLiteral("SELECT DISTINCT CR.Id_Causa_Real, CR.Descricao, CR.Status FROM Rirod_Causa_Real CR "
                        "LEFT JOIN Rirod_CausaPedir_CausaReal_Assoc A ON A.Id_Causa_Real = CR.Id_Causa_Real "
                        "WHERE CR.Cod_Causa_Real NOT LIKE '%.' ORDER BY CR.Descricao"));
    cria(QStringLiteral("Qry_Lista_CausaPedir"),
         QStringLiteral("SELECT * FROM Rirod_Causa_Pedir WHERE Cod_Causa_Pedir NOT LIKE '%.' AND Status = 1 "
                        "ORDER BY Descricao"));
    cria(QStringLiteral("Qry_Lista_CausaReal"),
         QStringLiteral("SELECT CR.*, A.Id_Causa_Pedir FROM Rirod_Causa_Real CR "
                        "LEFT JOIN Rirod_CausaPedir_CausaReal_Assoc A ON A.Id_Causa_Real = CR.Id_Causa_Real "
                        "WHERE CR.Cod_Causa_Real NOT LIKE '%.' AND CR.Status = 1 ORDER BY CR.Descricao"));
    cria(QStringLiteral("Qry_Decisao_Objeto"),
         QStringLiteral("SELECT DISTINCT D.Codigo, D.Descricao FROM Rirod_Decisoes D "
                        "LEFT JOIN Rirod_Objeto_Deicsao_Assoc A ON A.Cod_Decisao = D.Codigo "
                        "WHERE D.Codigo NOT LIKE '%.' ORDER BY D.Descricao"));
    cria(QStringLiteral("TDecisao"), QStringLiteral("SELECT * FROM Rirod_Decisoes ORDER BY Descricao"));
    cria(QStringLiteral("Qry_Mov_Descisao"),
         QStringLiteral("SELECT MD.cod_movimentacao, MD.cod_decisao, D.Codigo, D.Descricao FROM Rirod_Mov_Decisao MD "
                        "LEFT JOIN Rirod_Decisoes D ON D.Codigo = MD.cod_decisao"));
    cria(QStringLiteral("TTribunalPesquisa"), QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tribunais ORDER BY Descricao"));
    cria(QStringLiteral("QryObjetosPesquisa"), QStringLiteral("SELECT * FROM Rirod_objetos ORDER BY Descricao"));
    cria(QStringLiteral("TTipoObj"), QStringLiteral("SELECT * FROM rirod_tipo_objeto ORDER BY nome"));
    cria(QStringLiteral("qryConfigFormulaObj"), QStringLiteral("SELECT * FROM Rirod_Objetos_Valores_Config"));
    cria(QStringLiteral("qryTipoMotivo"), QStringLiteral("SELECT * FROM Rirod_Objetos_Tipo_Motivo ORDER BY Descricao"));
    cria(QStringLiteral("qryObjMotivo"),
         QStringLiteral("SELECT M.*, T.Descricao AS Descricao_Tipo FROM Rirod_Objetos_Motivo M "
                        "INNER JOIN Rirod_Objetos_Tipo_Motivo T ON T.OTM_Id = M.OTM_Id ORDER BY T.Descricao"));
    cria(QStringLiteral("qryObjetoLitis"),
         QStringLiteral("SELECT L.Cliente || 'litis' AS Id_Comp, C.Nome, 'litis' AS tabela FROM Rirod_Litis L "
                        "LEFT JOIN Rirod_CliFor C ON C.Codigo = L.Cliente WHERE L.Codigo_Comp = :codigo_comp "
                        "UNION "
                        "SELECT CAST(N.LNC_Id AS TEXT) || 'litis_nao_cli', N.Nome, 'litis_nao_cli' "
                        "FROM Rirod_Litis_NaoCliente N WHERE N.Codigo_Comp = :codigo_comp"));
    cria(QStringLiteral("qLK_OutraParte"),
         QStringLiteral("SELECT Codigo, I_Cod, Descricao FROM Rirod_Outra_Parte WHERE TipoOutraParte = 1 ORDER BY Descricao"));
    cria(QStringLiteral("qLK_AdvOutraParte"),
         QStringLiteral("SELECT O.Codigo, O.I_Cod, O.Descricao FROM Rirod_Outra_Parte O "
                        "INNER JOIN Rirod_Tipo_OutraParte T ON T.Tipo = O.TipoOutraParte "
                        "WHERE T.AdvOutraParte = 1 ORDER BY O.Descricao"));
    cria(QStringLiteral("TParteEnvolvida"),
         QStringLiteral("SELECT O.Codigo, O.Descricao FROM Rirod_Outra_Parte O "
                        "INNER JOIN Rirod_Tipo_OutraParte T ON T.Tipo = O.TipoOutraParte "
                        "WHERE T.ParteEnvolvida = 1 ORDER BY O.Descricao"));
    cria(QStringLiteral("qryContatoPasta"), contatos(QString(), QString()) + QStringLiteral("ORDER BY Descricao"));
    cria(QStringLiteral("qryContatosPasta"),
         contatos(QStringLiteral(" WHERE 'OP' || CAST(O.I_Cod AS TEXT) IN "
                                 "(SELECT CodigoOutraParte FROM Rirod_ContatoPasta WHERE Codigo_Comp = :Codigo_Comp1)"),
                  QStringLiteral(" WHERE 'CC' || CAST(C.I_Cod AS TEXT) IN "
                                 "(SELECT CodigoOutraParte FROM Rirod_ContatoPasta WHERE Codigo_Comp = :Codigo_Comp2)")) +
             QStringLiteral("ORDER BY Codigo"));
    cria(QStringLiteral("qryUtil"), QString());
}

TDM_Pastas::~TDM_Pastas()
{
    if (g_instancia == this) g_instancia = nullptr;
    if (core::service<core::DadosPastas>() == this) core::installService<core::DadosPastas>(nullptr);
}

TDM_Pastas* TDM_Pastas::instancia() { return g_instancia; }

db::RecordSet* TDM_Pastas::cria(const QString& nome, const QString& sql)
{
    auto* rs = new db::RecordSet(this);
    rs->setObjectName(nome);
    rs->setSql(sql);
    rs->beforeOpen = usaConexaoDoPrograma;
    m_datasets[nome.toLower()] = rs;
    m_nomes << nome;
    return rs;
}

db::RecordSet* TDM_Pastas::dataset(const QString& nome) const
{
    const auto it = m_datasets.find(nome.toLower());
    return it == m_datasets.end() ? nullptr : it->second;
}

QStringList TDM_Pastas::nomesDatasets() const { return m_nomes; }

void TDM_Pastas::montaProdutos()
{
    db::RecordSet* marcas = cria(QStringLiteral("qryMarcaProduto"), QStringLiteral("SELECT * FROM Rirod_Produto_Marca"));
    marcas->setUpdateTable(QStringLiteral("Rirod_Produto_Marca"), {QStringLiteral("id_marca")});
    cria(QStringLiteral("qryProdutosMarca"), QStringLiteral("SELECT * FROM Rirod_Produto_Marca"))->setReadOnly(true);

    // A folder's products, written through its own statements.
    db::RecordSet* produto = cria(QStringLiteral("qryProduto"), QStringLiteral("SELECT * FROM Rirod_Pasta_Produto"));
    produto->setKeyFields({QStringLiteral("id_pasta_produto")});
    produto->setInsertSql(QStringLiteral(
        "INSERT INTO Rirod_Pasta_Produto (ano_fab, cod_msn, cor, data_compra, garantia, id_marca, id_pasta, id_produto, "
        "modelo, serie, valor_prod) VALUES (:ano_fab, :cod_msn, :cor, :data_compra, :garantia, :id_marca, :id_pasta, "
        ":id_produto, :modelo, :serie, :valor_prod) RETURNING *"));
    produto->setUpdateSql(QStringLiteral(
        "UPDATE Rirod_Pasta_Produto SET ano_fab = :ano_fab, cod_msn = :cod_msn, cor = :cor, data_compra = :data_compra, "
        "garantia = :garantia, id_marca = :id_marca, id_pasta = :id_pasta, id_produto = :id_produto, modelo = :modelo, "
        "serie = :serie, valor_prod = :valor_prod WHERE id_pasta_produto = :old_id_pasta_produto "
        "AND id_pasta = :old_id_pasta AND id_produto = :old_id_produto"));
    produto->setDeleteSql(QStringLiteral(
        "DELETE FROM Rirod_Pasta_Produto WHERE id_pasta_produto = :old_id_pasta_produto AND id_pasta = :old_id_pasta"));
    produto->addLookupField(QStringLiteral("ProdutoDesc"), db::ColumnType::Text, QStringLiteral("id_produto"),
                            [](const QVariant& id) {
                                const db::RecordSet* lista = core::datamGer().lookup(QStringLiteral("qryListaProduto"));
                                return lista ? db::lookupValue(*lista, QStringLiteral("id_produto"), id,
                                                               QStringLiteral("descricao"))
                                             : QVariant();
                            });
    produto->addLookupField(QStringLiteral("MarcaDesc"), db::ColumnType::Text, QStringLiteral("id_marca"),
                            [marcas](const QVariant& id) {
                                return db::lookupValue(*marcas, QStringLiteral("id_marca"), id, QStringLiteral("descricao"));
                            });

    db::RecordSet* ordens = cria(QStringLiteral("qryOSProduto"), QStringLiteral("SELECT * FROM Rirod_Produto_OS"));
    ordens->setUpdateTable(QStringLiteral("Rirod_Produto_OS"), {QStringLiteral("id_produto_os")});

    cria(QStringLiteral("qryProdutosCli"),
         QStringLiteral("SELECT * FROM Rirod_Produto_Cliente WHERE codigo_cliente = :codigo_cliente"));
    cria(QStringLiteral("qProdutoCliente"),
         QStringLiteral("SELECT P.Codigo_produto, P.Descricao, P.Id_produto FROM rirod_produto P "
                        "INNER JOIN Rirod_Produto_Cliente PC ON PC.id_produto = P.Id_produto "
                        "WHERE PC.codigo_cliente = :Cliente"));

    connect(produto, &db::RecordSet::stateChanged, this, [this, produto](db::DataSetState estado) {
        if (!produto->isActive()) return;
        const bool editando = estado == db::DataSetState::Edit || estado == db::DataSetState::Insert;
        emit botoesProdutoMudaram(!editando, editando);
    });
    // The current product's service orders follow it while browsing.
    connect(produto, &db::RecordSet::currentChanged, this, [produto, ordens] {
        if (produto->state() != db::DataSetState::Browse || produto->isEmpty()) return;
        const db::Field* id = produto->findField(QStringLiteral("id_pasta_produto"));
        if (!id || id->asLongLong() <= 0) return;
        ordens->close();
        ordens->setSql(QStringLiteral("SELECT * FROM Rirod_Produto_OS WHERE id_pasta_produto = :cod"));
        ordens->setParam(QStringLiteral("cod"), id->value());
        ordens->open();
    });
}

void TDM_Pastas::AbreListaTrabalhista(const QString& codigoPasta)
{
    db::RecordSet* lista = dataset(QStringLiteral("qryListaRegTrabalhista"));
    lista->close();
    lista->setSql(QStringLiteral("SELECT * FROM Rirod_Trabalhista WHERE codigo_comp LIKE :cod"));
    lista->setParam(QStringLiteral("cod"), codigoPasta);
    lista->open();
}

bool TDM_Pastas::VerificaAlertaCodMov(const QString& codMov, const QString& tipo)
{
    static const std::pair<const char*, const char*> kTipos[] = {{"Ged", "AlertaGed"},
                                                                 {"FT", "AlertaFT"},
                                                                 {"Debite", "AlertaDebite"},
                                                                 {"Objeto", "AlertaObjeto"},
                                                                 {"WorkFlow", "AlertaWorkFlow"}};
    if (!m_alerta) {
        m_alerta = new db::RecordSet(this);
        m_alerta->setObjectName(QStringLiteral("qryAlertaCodMov"));
        m_alerta->setSql(QStringLiteral("SELECT AlertaGed, AlertaFT, AlertaDebite, AlertaObjeto, AlertaWorkFlow "
                                        "FROM Rirod_CodMov WHERE Codigo = :codigo"));
        m_alerta->setReadOnly(true);
    }
    // Read again only for another code (or after the program reconnected).
    const bool mesmaLeitura = m_alerta->isActive() && m_alerta->param(QStringLiteral("codigo")).toString() == codMov &&
                              m_alerta->database().connectionName() == core::database().connectionName();
    if (!mesmaLeitura) {
        m_alerta->close();
        m_alerta->setDatabase(core::database());
        m_alerta->setParam(QStringLiteral("codigo"), codMov);
        m_alerta->open();
    }
    if (m_alerta->isEmpty()) return false;
    for (const auto& [nome, coluna] : kTipos)
        if (tipo == QLatin1String(nome)) return m_alerta->fieldByName(QString::fromLatin1(coluna)).asBool();
    return false;
}

bool TDM_Pastas::contaVinculos(const QString& sql, const QString& parametro, const QVariant& valor)
{
    return core::database().scalar(sql, {{parametro, valor}}).toInt() > 0;
}

bool TDM_Pastas::SetorTemCausaPedir(const QString& setor)
{
    return contaVinculos(QStringLiteral("SELECT COUNT(*) FROM Rirod_CausaPedir_Setor_Assoc WHERE Cod_Setor = :Cod_Setor"),
                         QStringLiteral("Cod_Setor"), setor);
}

bool TDM_Pastas::CausaPedirTemCausaReal(const QVariant& idCausaPedir)
{
    return contaVinculos(
        QStringLiteral("SELECT COUNT(*) FROM Rirod_CausaPedir_CausaReal_Assoc WHERE Id_Causa_Pedir = :Id_Causa_Pedir"),
        QStringLiteral("Id_Causa_Pedir"), idCausaPedir);
}

bool TDM_Pastas::ObjetoTemDecisao(const QString& objeto)
{
    return contaVinculos(QStringLiteral("SELECT COUNT(*) FROM Rirod_Objeto_Deicsao_Assoc WHERE Cod_Objeto = :Cod_Objeto"),
                         QStringLiteral("Cod_Objeto"), objeto);
}

bool TDM_Pastas::VerificaDependenciasPasta(const QString& codigoPasta, QString& mensagem)
{
    mensagem.clear();
    bool livre = true;
    for (const Dependencia& d : kDependencias) {
        const int quantidade =
            core::database().scalar(QString::fromUtf8(d.sql), {{QStringLiteral("pasta"), codigoPasta}}).toInt();
        if (quantidade <= 0) continue;
        mensagem += QStringLiteral("Existe(m) ") + QString::number(quantidade) + QString::fromUtf8(d.texto) +
                    QLatin1Char('\n');
        livre = false;
    }
    return livre;
}

QString TDM_Pastas::MontaFormula(const QString& formula, const QString& prefixo)
{
    const core::TokensFormula t = core::TokenizaFormula(formula);
    if (!t.ok() || !db::isIdentifier(prefixo)) {
        core::GravaLog(QString(), QString(),
                       QStringLiteral("[TDM_Pastas.MontaFormula] fórmula recusada (%1, posição %2): %3")
                           .arg(t.ok() ? QStringLiteral("prefixo inválido \"%1\"").arg(prefixo) : t.erro)
                           .arg(t.posicao)
                           .arg(formula));
        return {};
    }
    QString texto;
    for (const core::TokenFormula& token : t.tokens)
        texto += token.tipo == core::TokenFormula::Tipo::Nome ? prefixo + QLatin1Char('_') + token.texto : token.texto;
    return texto;
}

QString TDM_Pastas::StatusExtPrazo(const QVariant& status)
{
    return status.toInt() == 1 ? QStringLiteral("Inativo") : QStringLiteral("Ativo");
}

QString TDM_Pastas::CumpriuPrazo(const QVariant& status, const QVariant& statusExecucao)
{
    switch (status.toInt()) {
    case 0: {
        const QString execucao = statusExecucao.toString();
        return execucao == QLatin1String("Criado") ? QString() : execucao;
    }
    case 1:
        return QStringLiteral("Cumprido");
    case 2:
        return QStringLiteral("A Conf.");
    default:
        return {};
    }
}

QString TDM_Pastas::TipoOSPrazo(const QVariant& eOS) { return eOS.toInt() == 1 ? QStringLiteral("Prov./OS") : QString(); }

void TDM_Pastas::defineVerificacaoTrabalhista(VerificacaoCampos verificacao)
{
    m_verificaTrabalhista = std::move(verificacao);
}

} // namespace lavrix::folders_quick
