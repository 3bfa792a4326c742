object Form1: TForm1
  Caption = 'Dezovo'
  object SpinEdit1: TSpinEdit
    MinValue = 1
    MaxValu = 16
  end
end
