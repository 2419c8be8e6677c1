#include "registries/screens/painelpesquisafornec.h"

#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "registries/data/clientedados.h"
#include "registries/screens/coderegistryscreen.h"
#include "registries/screens/pesquisacadastro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/search/pesquisas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::registries {

using ::lavrix::text::s;

PainelPesquisaFornec::PainelPesquisaFornec(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsPesquisa"));
    auto* l = new QVBoxLayout(this);
    p_pesquisa_cliente = new QWidget(this);
    p_pesquisa_cliente->setObjectName(QStringLiteral("p_pesquisa_cliente"));
    auto* g = new QGridLayout(p_pesquisa_cliente);
    g->setContentsMargins(0, 0, 0, 0);
    QWidget* p = p_pesquisa_cliente;
    edtNomePesq = campoRotulado(g, p, nullptr, QStringLiteral("edtNomePesq"), QStringLiteral("Nome"), {}, 0, 0, 3);
    edtRazaoPesq = campoRotulado(g, p, nullptr, QStringLiteral("edtRazaoPesq"), s("Razão Social"), {}, 1, 0, 3);
    edtContatoPesq = campoRotulado(g, p, nullptr, QStringLiteral("edtContatoPesq"), QStringLiteral("Contato"), {}, 2, 0);
    edtContem = campoRotulado(g, p, nullptr, QStringLiteral("edtContem"), s("Nome ou Razão Social que contenha"), {}, 2, 2);
    edtCidadePesq = campoRotulado(g, p, nullptr, QStringLiteral("edtCidadePesq"), QStringLiteral("Cidade"), {}, 3, 0);
    proc = campoRotulado(g, p, nullptr, QStringLiteral("proc"), s("Código"), {}, 3, 2);
    edtUFPesq = campoRotulado(g, p, nullptr, QStringLiteral("edtUFPesq"), QStringLiteral("UF"), {}, 4, 0, 1, 2);
    auto* ls = new QLabel(QStringLiteral("Status"), p);
    cbStatusPesq = new QComboBox(p);
    cbStatusPesq->setObjectName(QStringLiteral("cbStatusPesq"));
    cbStatusPesq->addItems({QStringLiteral("Todos"), QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo")});
    ls->setBuddy(cbStatusPesq);
    g->addWidget(ls, 4, 2);
    g->addWidget(cbStatusPesq, 4, 3);
    auto* lu = new QLabel(QStringLiteral("Unidade"), p);
    DblUnidade = new QComboBox(p);
    DblUnidade->setObjectName(QStringLiteral("DblUnidade"));
    lu->setBuddy(DblUnidade);
    btnLimpaUnidadePesq = criaBotao(p, QStringLiteral("btnLimpaUnidadePesq"), QStringLiteral("X"));
    btnLimpaUnidadePesq->setMaximumWidth(28);
    btnLimpaUnidadePesq->setToolTip(QStringLiteral("Limpar a unidade"));
    auto* hu = new QHBoxLayout;
    hu->addWidget(DblUnidade, 1);
    hu->addWidget(btnLimpaUnidadePesq);
    g->addWidget(lu, 5, 0);
    g->addLayout(hu, 5, 1, 1, 3);

    const DatasCadastro datas = criaDatasCadastro(p, s("à"));
    chkUsarDatas = datas.usarDatas;
    dtCadastroDe = datas.de;
    dtCadastroAte = datas.ate;
    datas.linha->addStretch(1);
    g->addWidget(datas.grupo, 6, 0, 1, 4);

    const ListarPor ordem = criaListarPor(p);
    rbListarCodigo = ordem.codigo;
    rbListarNome = ordem.nome;
    rbListarRazao = ordem.razao;
    g->addWidget(ordem.grupo, 7, 0, 1, 2);
    auto* hb = new QHBoxLayout;
    hb->addStretch(1);
    SpeedButton3 = criaBotao(p, QStringLiteral("SpeedButton3"), QStringLiteral("&Procurar"));
    SpeedButton2 = criaBotao(p, QStringLiteral("SpeedButton2"), QStringLiteral("&Limpar"));
    hb->addWidget(SpeedButton3);
    hb->addWidget(SpeedButton2);
    g->addLayout(hb, 7, 2, 1, 2);
    l->addWidget(p_pesquisa_cliente);

    GridFornec = new ui_common::Grid(this);
    GridFornec->setObjectName(QStringLiteral("GridFornec"));
    l->addWidget(GridFornec, 1);

    ui::conecta(btnLimpaUnidadePesq, &QPushButton::clicked, this, [this] { DblUnidade->setCurrentIndex(0); });
}

void PainelPesquisaFornec::ligaLista(db::RecordSet* fornec)
{
    QList<ui_common::ColunaGrid> colunas{{QStringLiteral("Codigo"), s("Código"), 120},
                                         {QStringLiteral("Nome"), QStringLiteral("Nome"), 240},
                                         {QStringLiteral("Razao"), s("Razão"), 260},
                                         {QStringLiteral("Status"), QStringLiteral("Status"), 80}};
    static const std::pair<const char*, const char*> ocultas[] = {
        {"Endereco", "Endereço"}, {"Numero", "Número"}, {"Complemento", "Complemento"}, {"Bairro", "Bairro"},
        {"Cidade", "Cidade"}, {"Cep", "CEP"}, {"Estado", "UF"}, {"IE", "Inscrição Estadual"},
        {"InscricaoM", "Inscrição Municipal"}, {"Fone1", "Telefone 1"}, {"Fone2", "Telefone 2"}, {"Fax", "Fax"},
        {"E_mail", "E-mail"}, {"Contato", "Contato"}, {"Obs", "Observação"}, {"DataCad", "Data do Cadastro"},
        {"StatusCliente", "Status Cliente"}, {"Cad_por", "Cadastrado por"}, {"Unidade", "Unidade"}, {"TipoCF", "Tipo"},
        {"cf_codcontabil", "Código Contábil (Clientes)"}, {"F_CODCONTABIL", "Código Contábil (Fornecedores)"},
        {"FN_CodContabil_Desp", "Código Contábil (Despesas)"}, {"Retem", "Retém (cliente)"},
        {"RetemFor", "Retém (fornecedor)"}, {"R_IRRF", "IRRF"}, {"R_CSLL", "CSLL"}, {"R_COFINS", "COFINS"},
        {"R_PIS", "PIS"}, {"R_ISS", "ISS"}, {"R_INSS", "INSS"}, {"Banco", "Banco"}, {"Agencia", "Agência"},
        {"Conta", "Conta"}, {"Cod_Imposto", "Código do Imposto"}, {"ING", "Fornecedor Exterior"},
        {"b_numerobanco", "Nº Banco"}, {"b_agencia", "Agência (arquivo)"}, {"b_agencia_dv", "DV Agência"},
        {"b_conta", "Conta (arquivo)"}, {"b_conta_dv", "DV Conta"}, {"b_tipoconta", "Tipo de Conta"},
        {"id_cliente", "Id"}};
    const qsizetype padrao = colunas.size();
    for (const auto& [c, t] : ocultas) colunas.append({QString::fromLatin1(c), QString::fromUtf8(t), 120});
    ui_common::bindGrid(GridFornec, fornec, colunas);
    for (qsizetype i = padrao; i < colunas.size(); ++i) GridFornec->setColumnVisible(int(i), false);
}

void PainelPesquisaFornec::preencheUnidades()
{
    DblUnidade->addItem(QString(), QVariant());
    db::Database base = core::database();
    for (const ItemPesquisa& i : ItensPesquisaCliente(base, ListaPesquisaCliente::Unidades)) DblUnidade->addItem(i.texto, i.chave);
    if (const int i = DblUnidade->findData(core::session().unit); i > 0 && !core::session().unit.isEmpty()) DblUnidade->setCurrentIndex(i);
}

FiltroFornecedores PainelPesquisaFornec::filtro() const
{
    FiltroFornecedores f;
    f.nome = edtNomePesq->text();
    f.razao = edtRazaoPesq->text();
    f.contato = edtContatoPesq->text();
    f.contem = edtContem->text();
    f.cidade = edtCidadePesq->text();
    f.codigo = proc->text();
    f.uf = edtUFPesq->text();
    f.unidade = DblUnidade->currentIndex() > 0 ? DblUnidade->currentData().toString() : QString();
    f.status = cbStatusPesq->currentText();
    f.usarDatas = chkUsarDatas->isChecked();
    f.cadastroDe = dtCadastroDe->date();
    f.cadastroAte = dtCadastroAte->date();
    f.ordem = ordemListarPor(rbListarCodigo, rbListarRazao);
    return f;
}

void PainelPesquisaFornec::limpa()
{
    ui_common::LimpaFiltrosPesquisa(this, QStringLiteral("p_pesquisa_cliente"));
    cbStatusPesq->setCurrentIndex(0);
    rbListarNome->setChecked(true);
}

} // namespace lavrix::registries
