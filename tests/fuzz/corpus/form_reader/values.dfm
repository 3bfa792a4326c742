object Form1: TForm1
  Caption = 'It''s '#380#243'lw'#281
  Font.Style = [fsBold, fsItalic]
  Color = $FF
  Font.Height = -2147483648
  object SpinEdit1: TSpinEdit
    Value = +5
    OnClick = Button1Click
  end
end
